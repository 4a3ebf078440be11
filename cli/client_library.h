// The desktop client, loaded on demand: only `play` and `replay --watch` pay for SDL, OpenGL and
// the audio stack; every other command starts without them.
#pragma once

#include "client/client_options.h"

namespace inkfront::cli {

/// Loads the client library and runs it; 1 with one line on stderr when it cannot be loaded.
int RunClientLibrary(const client::ClientOptions& options);

}  // namespace inkfront::cli
