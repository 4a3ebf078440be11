// Output files named on the command line are tried before the work that fills them, so that a
// path that cannot be written fails at once (exit 1) instead of after a whole level.
#pragma once

#include <optional>
#include <string>

namespace inkfront::cli {

/// Why `path` cannot be written (the system's reason), or nothing when it can. Leaves an
/// existing file as it is and removes a file it had to create to find out.
std::optional<std::string> CannotWrite(const std::string& path);

/// Prints "inkfront COMMAND: cannot write PATH: REASON" and returns true for the first of
/// `paths` (empty ones skipped) that cannot be written.
bool RefuseUnwritable(const std::string& command, std::initializer_list<std::string> paths);

}  // namespace inkfront::cli
