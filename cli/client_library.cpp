#include "cli/client_library.h"

#include <dlfcn.h>

#include <cstdio>

namespace inkfront::cli {

int RunClientLibrary(const client::ClientOptions& options) {
    // Found through the program's run path: the build tree's client folder, or lib/games/inkfront
    // once installed. Never unloaded: the process ends soon after the window closes.
    void* library = dlopen(client::kClientLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        std::fprintf(stderr, "inkfront: the desktop client cannot be loaded: %s\n", dlerror());
        return 1;
    }
    using Run = int (*)(const client::ClientOptions&);
    auto run = reinterpret_cast<Run>(dlsym(library, "RunClient"));
    if (!run) {
        std::fprintf(stderr, "inkfront: %s has no client in it: %s\n", client::kClientLibrary,
                     dlerror());
        return 1;
    }
    return run(options);
}

}  // namespace inkfront::cli
