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

/// Starts `program` with `args` (no shell), its standard input and error on /dev/null, reads
/// its standard output to the end and waits for it. Throws std::runtime_error when the program
/// cannot be started. Safe to call from several threads at once.
ChildResult RunChild(const std::filesystem::path& program, const std::vector<std::string>& args);

}  // namespace inkfront::headless
