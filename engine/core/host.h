/// What the host system does for Application: start a program, tell whether a network is up.
/// host.cpp is the desktop's (POSIX); host_web.cpp the WebAssembly build's.
#pragma once

#include <string>
#include <vector>

namespace engine::host {

/// Starts argv[0] (found on PATH) with argv, no shell, and reaps it whenever it ends, without
/// waiting for it. Whether it started.
bool StartReaped(const std::vector<std::string>& argv);

/// Whether a network interface other than loopback is up.
bool NetworkUp();

}  // namespace engine::host
