/// Reading whole data files with a size cap: scenes, templates, recordings, replays, prefs and
/// settings all come through here, so that a device, a FIFO or a huge file cannot make a read
/// block or grow without bound.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

/// The largest data file read whole (the biggest shipped asset is a few hundred KB).
inline constexpr std::uintmax_t kMaxDataFileBytes = 4u << 20;

/// What reading a data file found.
struct FileText {
    enum class Status { Read, Missing, Unreadable, NotRegular, TooLarge };
    Status status = Status::Read;
    /// The bytes, when read.
    std::string text;
    /// The system's reason, when unreadable.
    std::string reason;
};

/// Reads a regular file of at most `maxBytes` without ever blocking on what stands at its path
/// (a FIFO, a device), and says what it found instead of throwing.
FileText ReadFileText(const std::filesystem::path& file, std::uintmax_t maxBytes);

/// The bytes of a regular file of at most `maxBytes`. Throws AssetError("file: message") when
/// the file is missing, is not a regular file (directory, FIFO, device) or is larger.
std::string ReadRegularFile(const std::filesystem::path& file,
                            std::uintmax_t maxBytes = kMaxDataFileBytes);

}  // namespace engine
