// RunChild in the WebAssembly build: it is one process with no way to start another, so every
// start fails as a missing program's does (balance reports each of its runs as failed there).
#include <stdexcept>

#include "headless/child_process.h"

namespace inkfront::headless {

ChildResult RunChild(const std::filesystem::path& program, const std::vector<std::string>&,
                     const ChildOptions&) {
    throw std::runtime_error("cannot start " + program.string() +
                             ": this build runs no other program");
}

}  // namespace inkfront::headless
