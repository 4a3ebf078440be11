/*
 * Tests whether a file can be written by opening it, without changing what is there.
 * RefuseUnwritable stops at the first path that fails.
 */
#include "cli/output_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>

namespace inkfront::cli {

std::optional<std::string> CannotWrite(const std::string& path) {
    // O_EXCL makes success mean that this call created the file, so the unlink below cannot remove
    // one that existed before.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0) {
        ::close(fd);
        ::unlink(path.c_str());
        return std::nullopt;
    }
    if (errno == EEXIST) {
        fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);  // no O_TRUNC: the old file stays
        if (fd >= 0) {
            ::close(fd);
            return std::nullopt;
        }
    }
    // For an existing file this is the second open's error, not EEXIST.
    return std::string(std::strerror(errno));
}

bool RefuseUnwritable(const std::string& command, std::initializer_list<std::string> paths) {
    for (const std::string& path : paths) {
        if (path.empty()) continue;
        if (auto why = CannotWrite(path)) {
            std::cerr << "inkfront " << command << ": cannot write " << path << ": " << *why
                      << "\n";
            return true;
        }
    }
    return false;
}

}  // namespace inkfront::cli
