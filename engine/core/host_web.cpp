// The WebAssembly build's host: it starts no program (so OpenURL reports that the browser
// could not be started), and the network counts as up, as the code came over it.
#include "engine/core/host.h"

namespace engine::host {

bool StartReaped(const std::vector<std::string>&) {
    return false;
}

bool NetworkUp() {
    return true;
}

}  // namespace engine::host
