/*
 * Holds typed values in a map and moves them between that map and a JSON file. Construction takes
 * the lock, clears left-over temporaries and then loads, in that order, because both later steps
 * ask `_lockFd` whether this store owns the file. `_lockFd` and `_writable` decide whether Save()
 * touches the disk; without them the getters and setters still work on the map. Setters change the
 * map alone and the destructor does not save, so a change reaches the file only through Save().
 */
#include "engine/core/prefs.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/errors.h"
#include "engine/core/log.h"

namespace engine {

namespace {

// Reads errno, so it must run before any other call that can change it.
std::string SystemError() {
    return std::strerror(errno);
}

/// "<file>.tmp.<pid>.<unique>": the writer's pid says whether a left-over file is stale.
std::string TemporaryPrefix(const std::filesystem::path& file) {
    return file.filename().string() + ".tmp.";
}

// 1 << 20 is 1048576 bytes; Load() compares it with the reported size and again with the bytes
// really read.
constexpr off_t kMaxFileBytes = 1 << 20;

// A bare file name has an empty parent path; "." gives the folder calls something they can open.
std::filesystem::path FolderOf(const std::filesystem::path& file) {
    return file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
}

// A stored float read back: a larger magnitude has no float (the conversion would be undefined).
bool FitsFloat(double v) {
    // 1e39 is a finite double but lies above the largest float, about 3.4e38, so it is refused.
    // Load() then treats the whole file as unreadable.
    return std::isfinite(v) && std::fabs(v) <= std::numeric_limits<float>::max();
}
}  // namespace

std::filesystem::path UserDataDir() {
    // An empty variable counts as unset. This folder is used as given, with no "inkfront" part
    // added.
    if (const char* d = std::getenv("INKFRONT_DATA_DIR"); d && *d) return d;
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x)
        return std::filesystem::path(x) / "inkfront";
    if (const char* h = std::getenv("HOME"); h && *h)
        return std::filesystem::path(h) / ".local" / "share" / "inkfront";
    throw GameError(
        "no folder for the player's data: HOME and XDG_DATA_HOME are unset; pass "
        "--data-dir DIR");
}

Prefs::Prefs(std::filesystem::path file) : _file(std::move(file)) {
    Lock();
    // Only the holder of the lock may clean up: without it, a file with our own pid could belong
    // to another store in this process that is in the middle of a save.
    if (_lockFd >= 0) RemoveStaleTemporaries();
    Load();
}

Prefs::~Prefs() {
    if (_lockFd >= 0) ::close(_lockFd);  // closing releases the lock
}

void Prefs::Lock() {
    std::error_code ec;
    // An error here is not reported by itself: if the folder is missing, the open() below fails
    // and logs the reason.
    std::filesystem::create_directories(FolderOf(*_file), ec);
    // The lock sits on a file of its own because Save() renames a new file over the preferences,
    // and a lock on the replaced file would no longer guard the path.
    const std::string lock = _file->string() + ".lock";
    // O_CLOEXEC matters for the lock: a child program that inherited the descriptor would keep it
    // held after this store closes its own.
    int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        Log::Warning("cannot open " + lock + ": " + SystemError() +
                     "; preference changes stay in memory this run");
        return;
    }
    // LOCK_NB returns at once instead of waiting for the other holder to exit.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // The reason is taken before close(), which may overwrite errno.
        const std::string why =
            errno == EWOULDBLOCK ? "another instance of the game uses it" : SystemError();
        ::close(fd);
        Log::Warning("preferences file " + _file->string() + " is locked (" + why +
                     "); preference changes stay in memory this run");
        return;
    }
    // Set only once flock() has succeeded, so `_lockFd >= 0` means that the lock is held.
    _lockFd = fd;
}

void Prefs::RemoveStaleTemporaries() const {
    const std::string prefix = TemporaryPrefix(*_file);
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(FolderOf(*_file), ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) != 0) continue;
        // For "prefs.json.tmp.4242.Ab3dEf" strtol() reads 4242 and stops at the dot. A name with
        // no number there, or with no dot after it, is not one of ours and stays.
        const char* digits = name.c_str() + prefix.size();
        char* end = nullptr;
        const long pid = std::strtol(digits, &end, 10);
        // kill() takes zero and negative numbers as process groups, so they are skipped. Signal 0
        // only probes, and ESRCH alone means dead: EPERM says that the process exists but belongs
        // to someone else.
        if (end == digits || *end != '.' || pid <= 0) continue;
        // Holding the lock, our own left-overs are stale too (a save that threw).
        const bool dead =
            pid == ::getpid() || (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH);
        std::error_code removeError;
        if (dead) std::filesystem::remove(entry.path(), removeError);  // a link, not its target
    }
}

// Collects the entries in a local map and moves it into `_values` only when the whole file is
// accepted, so a bad file never leaves half its keys behind.
void Prefs::Load() {
    // Non-blocking, so that a FIFO planted at the path cannot hang the game in open().
    int fd = ::open(_file->c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // No file yet is the normal first run: `_writable` stays true and Save() creates it.
        if (errno == ENOENT) return;
        Log::Warning("cannot read preferences file " + _file->string() + ": " + SystemError() +
                     "; starting from defaults, changes stay in memory this run");
        _writable = false;
        return;
    }
    // Checks the open descriptor rather than the path, so what is examined is exactly what is read
    // below.
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        Log::Warning("preferences file " + _file->string() +
                     " is not a regular file; starting from defaults, changes stay in memory "
                     "this run");
        _writable = false;
        return;
    }
    std::string text;
    char buffer[16384];
    // A store of a few dozen keys is a few KiB: anything far larger is not one of ours.
    bool ok = st.st_size <= kMaxFileBytes;
    while (ok) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        text.append(buffer, static_cast<size_t>(n));
        // Checked again while reading, since the file can grow after fstat().
        ok = text.size() <= static_cast<size_t>(kMaxFileBytes);
    }
    ::close(fd);
    nlohmann::json j;
    if (ok) {
        try {
            // An empty file is not valid JSON either, so it takes the unreadable path too.
            j = nlohmann::json::parse(text);
            ok = j.is_object();
        } catch (const nlohmann::json::exception&) {
            // Malformed, or a number too large for a double.
            ok = false;
        }
    }
    std::map<std::string, Value, std::less<>> values;
    if (ok) {
        for (auto& [key, v] : j.items()) {
            // Each value is stored as {"i": n}, {"f": x} or {"s": "text"}.
            if (!v.is_object() || v.size() != 1) {
                ok = false;
                break;
            }
            // The parser stores non-negative whole numbers as unsigned and negative ones as
            // signed, hence the two comparisons. 3000000000 is above INT_MAX (2147483647), so that
            // key is dropped while the others still load.
            if (v.contains("i") && v["i"].is_number_integer()) {
                // An integer beyond int would be cut short: the key falls back instead.
                if (v["i"].is_number_unsigned()
                        ? v["i"].get<uint64_t>() > INT_MAX
                        : v["i"].get<int64_t>() < INT_MIN || v["i"].get<int64_t>() > INT_MAX) {
                    Log::Warning("preferences file " + _file->string() + ": " + key + " = " +
                                 v["i"].dump() + " is not an int; left out");
                    continue;
                }
                values[key] = v["i"].get<int>();
            } else if (v.contains("f") && v["f"].is_number() && FitsFloat(v["f"].get<double>()))
                values[key] = static_cast<float>(v["f"].get<double>());
            else if (v.contains("s") && v["s"].is_string())
                values[key] = v["s"].get<std::string>();
            else {
                ok = false;
                break;
            }
        }
    }
    if (ok) {
        _values = std::move(values);
        return;
    }
    if (_lockFd < 0) {
        // The holder of the lock decides what becomes of the file.
        Log::Warning("preferences file " + _file->string() +
                     " could not be read; starting from defaults");
        return;
    }
    // Keep the unreadable file for inspection; start from defaults.
    std::error_code ec;
    std::filesystem::path backup;
    // Takes the first free number, because rename() would overwrite an earlier backup: with -1 and
    // -2 present it picks -3. symlink_status() makes a dangling link count as taken.
    for (int n = 1;; ++n) {
        backup = _file->string() + ".corrupt-" + std::to_string(n);
        if (!std::filesystem::exists(std::filesystem::symlink_status(backup, ec))) break;
    }
    std::filesystem::rename(*_file, backup, ec);
    if (ec) {
        Log::Warning("preferences file " + _file->string() + " could not be read, nor kept as " +
                     backup.string() + ": " + ec.message() +
                     "; starting from defaults, changes stay in memory this run");
        // The unreadable file is still at the path, so Save() must not replace it.
        _writable = false;
        return;
    }
    // The path is free now and `_writable` is still true, so the next Save() writes a fresh file.
    Log::Warning("preferences file " + _file->string() + " could not be read; kept as " +
                 backup.string() + ", starting from defaults");
}

// Types are not converted: a key stored as a float or string gives the fallback here, even though
// HasKey() is true. The other getters follow the same rule.
int Prefs::GetInt(std::string_view key, int fallback) const {
    auto it = _values.find(key);
    if (it == _values.end()) return fallback;
    if (auto* i = std::get_if<int>(&it->second)) return *i;
    return fallback;
}

float Prefs::GetFloat(std::string_view key, float fallback) const {
    auto it = _values.find(key);
    if (it == _values.end()) return fallback;
    if (auto* f = std::get_if<float>(&it->second)) return *f;
    return fallback;
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) const {
    auto it = _values.find(key);
    if (it == _values.end()) return std::string(fallback);
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    return std::string(fallback);
}

// Replaces the old value together with its type, so a key has one type at a time.
void Prefs::SetInt(std::string_view key, int value) {
    _values.insert_or_assign(std::string(key), value);
}
void Prefs::SetFloat(std::string_view key, float value) {
    _values.insert_or_assign(std::string(key), value);
}
void Prefs::SetString(std::string_view key, std::string_view value) {
    _values.insert_or_assign(std::string(key), std::string(value));
}
bool Prefs::HasKey(std::string_view key) const {
    return _values.find(key) != _values.end();
}
void Prefs::DeleteKey(std::string_view key) {
    auto it = _values.find(key);
    if (it != _values.end()) _values.erase(it);
}
void Prefs::DeleteAll() {
    _values.clear();
}

bool Prefs::Save() {
    if (!writes()) return true;  // memory only, or said at start why not
    // Starts as an object because a default json is null, which Load() would reject for an empty
    // store.
    nlohmann::json j = nlohmann::json::object();
    for (auto& [key, v] : _values) {
        if (auto* i = std::get_if<int>(&v))
            j[key] = {{"i", *i}};
        else if (auto* f = std::get_if<float>(&v))
            j[key] = {{"f", *f}};
        else
            j[key] = {{"s", std::get<std::string>(v)}};
    }
    std::string text = j.dump(1);
    std::error_code ec;
    std::filesystem::create_directories(FolderOf(*_file), ec);
    // A name of its own for every save, created exclusively (O_EXCL: never through a planted
    // link), so two writers never share a temporary file.
    std::string tmp = (FolderOf(*_file) / TemporaryPrefix(*_file)).string() +
                      std::to_string(::getpid()) + ".XXXXXX";
    // mkostemp() replaces the X's inside `tmp`, so from here on it names the real file. The pid
    // before them is what RemoveStaleTemporaries() reads.
    int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
    if (fd < 0) {
        Log::Error("cannot create a temporary file for " + _file->string() + ": " + SystemError());
        return false;
    }
    // Saves the error text before close() and unlink() can change errno, then removes the
    // temporary file.
    auto fail = [&](const std::string& what) {
        const std::string why = SystemError();
        if (fd >= 0) ::close(fd);
        ::unlink(tmp.c_str());
        Log::Error(what + ": " + why);
        return false;
    };
    size_t done = 0;
    while (done < text.size()) {
        // write() may take only part: if 4096 of 10000 bytes go out, the next round starts at 4096
        // with 5904 left.
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return fail("cannot write preferences file " + tmp);
        done += static_cast<size_t>(n);
    }
    // The data must be on disk before the rename, or a crash could leave the final name on an
    // incomplete file.
    if (::fsync(fd) != 0) return fail("cannot sync preferences file " + tmp);
    ::close(fd);
    // Tells `fail` that the descriptor is already closed, should the rename fail.
    fd = -1;
    if (_beforeRename) _beforeRename();
    if (::rename(tmp.c_str(), _file->c_str()) != 0)
        return fail("cannot replace preferences file " + _file->string() + " with " + tmp);
    // Make the rename itself durable.
    int dfd = ::open(FolderOf(*_file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that cannot be opened is no failure: the new file is already in place.
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

}  // namespace engine
