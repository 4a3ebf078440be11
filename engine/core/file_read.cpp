#include "engine/core/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/errors.h"

namespace engine {

namespace {

// Closes the descriptor on every way out of the read.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) close(fd);
    }
};

std::string SizeText(std::uintmax_t bytes) {
    if (bytes >= (1u << 20) && bytes % (1u << 20) == 0) return std::to_string(bytes >> 20) + " MB";
    return std::to_string(bytes) + " bytes";
}

}  // namespace

FileText ReadFileText(const std::filesystem::path& file, std::uintmax_t maxBytes) {
    using Status = FileText::Status;
    // Non-blocking, so that opening a FIFO with no writer returns instead of waiting; the
    // type is checked on the opened descriptor, so nothing can swap the file in between.
    Descriptor d{open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (d.fd < 0)
        return {errno == ENOENT ? Status::Missing : Status::Unreadable, {}, std::strerror(errno)};
    struct stat st {};
    if (fstat(d.fd, &st) != 0 || !S_ISREG(st.st_mode)) return {Status::NotRegular, {}, {}};
    if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) return {Status::TooLarge, {}, {}};
    FileText out;
    out.text.resize(static_cast<size_t>(st.st_size));
    size_t filled = 0;
    // The file may grow while it is read: past its stated size the rest comes in small pieces
    // (so that the usual whole read never doubles the string), up to one byte past the cap.
    char more[4096];
    for (;;) {
        const bool sized = filled < out.text.size();
        ssize_t n = sized ? read(d.fd, out.text.data() + filled, out.text.size() - filled)
                          : read(d.fd, more, sizeof more);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return {Status::Unreadable, {}, std::strerror(errno)};
        if (n == 0) break;
        if (!sized) out.text.append(more, static_cast<size_t>(n));
        filled += static_cast<size_t>(n);
        if (filled > maxBytes) return {Status::TooLarge, {}, {}};
    }
    out.text.resize(filled);
    return out;
}

std::string ReadRegularFile(const std::filesystem::path& file, std::uintmax_t maxBytes) {
    FileText read = ReadFileText(file, maxBytes);
    const std::string name = file.string();
    switch (read.status) {
        case FileText::Status::Read:
            return std::move(read.text);
        case FileText::Status::Missing:
        case FileText::Status::Unreadable:
            throw AssetError(name + ": cannot be read (" + read.reason + ")");
        case FileText::Status::NotRegular:
            throw AssetError(name + ": not a regular file");
        case FileText::Status::TooLarge:
            break;
    }
    throw AssetError(name + ": larger than " + SizeText(maxBytes));
}

}  // namespace engine
