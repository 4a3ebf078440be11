/*
 * Replaces or appends to files through POSIX descriptors and reports failures as text built from
 * errno. A replacement goes to a uniquely named temporary beside the target, is synced and then
 * renamed over it. A writer that dies in between leaves its temporary behind, and the pid in the
 * name lets RemoveStaleTemporaries tell whether it can go. FileLock guards a file through a
 * separate lock file, while AppendLocked locks the very file it writes. ReplaceFile takes no lock,
 * so callers that must exclude each other hold a FileLock around it.
 */
#include "engine/core/safe_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace engine {

namespace {

std::string SystemError() {
    return std::strerror(errno);
}

std::filesystem::path FolderOf(const std::filesystem::path& file) {
    // A bare name such as "prefs.json" has an empty parent, which cannot be opened as a folder;
    // "." stands for the current one.
    return file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
}

/// "<file>.tmp.<pid>.<unique>": the writer's pid says whether a left-over file is stale.
std::string TemporaryPrefix(const std::filesystem::path& file) {
    return file.filename().string() + ".tmp.";
}

// Writes all of `text`; false with errno set on failure.
bool WriteAll(int fd, std::string_view text) {
    size_t done = 0;
    while (done < text.size()) {
        // One call may take only part of the text: with 4 of 10 bytes taken, the next starts at
        // offset 4 and asks for 6.
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A zero return sets no errno, so EIO supplies a reason, and failing here keeps the
            // loop from spinning.
            if (n == 0) errno = EIO;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

std::string ReplaceFile(const std::filesystem::path& file, std::string_view text,
                        const std::function<void()>& beforeRename) {
    std::error_code ec;
    std::filesystem::create_directories(FolderOf(file), ec);
    std::string tmp =
        (FolderOf(file) / TemporaryPrefix(file)).string() + std::to_string(::getpid()) + ".XXXXXX";
    // The XXXXXX inside tmp is overwritten in place, so from here tmp holds the real name that
    // rename and unlink need.
    int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
    if (fd < 0) return "cannot create a temporary file for " + file.string() + ": " + SystemError();
    auto fail = [&](const std::string& what) {
        // Taken first, because close and unlink may change errno.
        const std::string why = SystemError();
        if (fd >= 0) ::close(fd);
        ::unlink(tmp.c_str());
        return what + ": " + why;
    };
    if (!WriteAll(fd, text)) return fail("cannot write " + tmp);
    if (::fsync(fd) != 0) return fail("cannot sync " + tmp);
    ::close(fd);
    // Keeps fail from closing the descriptor a second time when the rename fails.
    fd = -1;
    // An exception from the hook bypasses fail, so the temporary stays on disk for
    // RemoveStaleTemporaries.
    if (beforeRename) beforeRename();
    if (::rename(tmp.c_str(), file.c_str()) != 0)
        return fail("cannot replace " + file.string() + " with " + tmp);
    // Make the rename itself durable.
    const int dfd = ::open(FolderOf(file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return {};
}

void RemoveStaleTemporaries(const std::filesystem::path& file, bool ownToo) {
    const std::string prefix = TemporaryPrefix(file);
    std::error_code ec;
    // A folder that cannot be opened sets ec and yields the end iterator, so the loop body does
    // not run.
    for (const auto& entry : std::filesystem::directory_iterator(FolderOf(file), ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) != 0) continue;
        const char* digits = name.c_str() + prefix.size();
        char* end = nullptr;
        const long pid = std::strtol(digits, &end, 10);
        // For "prefs.json.tmp.4711.a1B2c3" strtol gives 4711 and stops at the dot. A pid of zero
        // or below is skipped, since kill would take it for a process group.
        if (end == digits || *end != '.' || pid <= 0) continue;
        const bool own = pid == ::getpid();
        // Signal 0 only probes. ESRCH means that no such process exists; EPERM means one lives
        // under another user, so its file stays.
        const bool dead =
            (own && ownToo) || (!own && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH);
        std::error_code removeError;
        if (dead) std::filesystem::remove(entry.path(), removeError);  // a link, not its target
    }
}

FileLock::FileLock(const std::filesystem::path& file, Mode mode) {
    std::error_code ec;
    std::filesystem::create_directories(FolderOf(file), ec);
    const std::string lock = file.string() + ".lock";
    const int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        _problem = "cannot open " + lock + ": " + SystemError();
        return;
    }
    int taken;
    do {
        taken = ::flock(fd, LOCK_EX | (mode == Mode::Try ? LOCK_NB : 0));
    } while (taken != 0 && errno == EINTR);
    if (taken != 0) {
        // EWOULDBLOCK can come only from LOCK_NB, so with Mode::Wait this stays false.
        _takenByAnother = errno == EWOULDBLOCK;
        _problem = _takenByAnother ? "another instance of the game uses it" : SystemError();
        ::close(fd);
        return;
    }
    // Set only once the lock is taken, which is what lets held() test the descriptor alone.
    _fd = fd;
}

FileLock::~FileLock() {
    if (_fd >= 0) ::close(_fd);  // closing releases the lock
}

std::string AppendLocked(const std::filesystem::path& file, std::string_view text) {
    std::error_code ec;
    std::filesystem::create_directories(FolderOf(file), ec);
    // Non-blocking, so that a FIFO without a reader cannot hang the open; looked at first.
    const int fd = ::open(
        file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC, 0600);
    // A FIFO without a reader ends here, as a non-blocking open for writing fails on it; one with
    // a reader opens and is turned away by the S_ISREG test.
    if (fd < 0) return "cannot open " + file.string() + ": " + SystemError();
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return file.string() + " is not a regular file";
    }
    int locked;
    do {
        locked = ::flock(fd, LOCK_EX);
    } while (locked != 0 && errno == EINTR);
    std::string problem;
    // The message is built before the close below, while errno still belongs to the call that
    // failed.
    if (locked != 0)
        problem = "cannot lock " + file.string() + ": " + SystemError();
    else if (!WriteAll(fd, text))
        problem = "cannot write " + file.string() + ": " + SystemError();
    ::close(fd);  // and the lock with it
    return problem;
}

}  // namespace engine
