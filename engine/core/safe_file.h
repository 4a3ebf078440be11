/// Writing the player's files so that a crash or a second process never sees a torn one: the
/// preferences store, the notification schedule and the window placement are replaced whole,
/// the analytics record is appended to a line at a time under a lock.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// Replaces `file` with `text` atomically: a temporary file of its own in the same folder
/// ("<name>.tmp.<pid>.XXXXXX", created exclusively, so never through a planted link and never
/// shared with another writer), written, synced, renamed over `file`, and the folder synced.
/// Returns "" on success, else what failed with the system's reason (the temporary removed).
/// `beforeRename` runs after the sync, before the rename (a test's crash point).
std::string ReplaceFile(const std::filesystem::path& file, std::string_view text,
                        const std::function<void()>& beforeRename = {});

/// Removes the temporaries ReplaceFile left beside `file` when their writer died; with
/// `ownToo` also this process's (a save that threw), for a caller that holds the file's lock.
void RemoveStaleTemporaries(const std::filesystem::path& file, bool ownToo);

/// An exclusive advisory lock on "<file>.lock" (created when missing), held for the object's
/// lifetime.
class FileLock {
  public:
    enum class Mode { Try, Wait };
    FileLock(const std::filesystem::path& file, Mode mode);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool held() const { return _fd >= 0; }
    /// Another process holds it (with Mode::Try).
    bool takenByAnother() const { return _takenByAnother; }
    /// Why it is not held: the system's reason; empty when held.
    const std::string& problem() const { return _problem; }

  private:
    int _fd = -1;
    bool _takenByAnother = false;
    std::string _problem;
};

/// Appends `text` to `file` in one write while holding an exclusive lock on the file itself, so
/// that lines of several threads or processes never interleave. The file is created when
/// missing and must be a regular file: a FIFO or device planted at its path is never written
/// (nor waited on). Returns "" on success, else what failed with the system's reason.
std::string AppendLocked(const std::filesystem::path& file, std::string_view text);

}  // namespace engine
