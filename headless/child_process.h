/// Runs another program and collects what it prints on its standard output (POSIX).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace inkfront::headless {

struct ChildResult {
    /// The exit status, or 128 + the signal number when a signal ended the program.
    int exitCode = 0;
    /// Everything the program wrote to its standard output.
    std::string out;
};

struct ChildOptions {
    /// Variables set for the program on top of this process's environment, as "NAME=value".
    std::vector<std::string> environment;
    /// Collect the standard error in `out` too, interleaved as written, instead of dropping it.
    bool collectErrors = false;
};

/// Starts `program` with `args` (no shell), its standard input on /dev/null and its standard
/// error on /dev/null unless collected, reads its output to the end and waits for it. Throws
/// std::runtime_error when the program cannot be started. Safe to call from several threads.
/// This process's environment with `extra` laid over it: a name in `extra` replaces its entry
/// (a child sees each variable once, as given).
std::vector<std::string> ChildEnvironment(const std::vector<std::string>& extra);

ChildResult RunChild(const std::filesystem::path& program, const std::vector<std::string>& args,
                     const ChildOptions& options = {});

}  // namespace inkfront::headless
