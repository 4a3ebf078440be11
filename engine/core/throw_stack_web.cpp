// The WebAssembly build's throw stacks: it has no return-address walk to record them with, so
// an exception is reported with its type and message alone (the browser's console shows where
// it was thrown when asked).
#include "engine/core/throw_stack.h"

namespace engine {

std::string CurrentThrowStack() {
    return {};
}

}  // namespace engine
