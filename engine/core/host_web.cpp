// The WebAssembly build's host. In a page the opener is the browser: a link opens in a new
// tab, and the game's own pages (file:// URLs inside the docs folder, which the page preloads
// and also serves as docs/) open from the site itself. Under node there is no browser: it
// starts nothing (so OpenURL reports that the browser could not be started). The network
// counts as up, as the code came over it.
#include <emscripten.h>

#include "engine/core/host.h"
#include "engine/core/resources.h"

namespace engine::host {

bool StartReaped(const std::vector<std::string>& argv) {
    if (argv.size() < 2 || !EM_ASM_INT({ return typeof window == 'object' ? 1 : 0; })) return false;
    std::string url = argv.back();
    const std::string docs = "file://" + DocsRoot().string() + "/";
    if (url.rfind(docs, 0) == 0) url = "docs/" + url.substr(docs.size());
    // A pop-up the browser blocks is the person's choice, not a failure to start it.
    EM_ASM({ window.open(UTF8ToString($0), '_blank', 'noopener'); }, url.c_str());
    return true;
}

bool NetworkUp() {
    return true;
}

}  // namespace engine::host
