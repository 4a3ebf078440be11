/// The preferences store: typed int, float and string values by key.
///
/// Values live in memory; Save() writes them as one JSON file, atomically: a temporary file of its
/// own in the same folder (created exclusively, never through a link), fsync, rename, fsync of the
/// folder, so a crash or a second process never sees a torn file. A file-backed store takes an
/// advisory lock on "<file>.lock" for its lifetime; a second store on the same file (another
/// instance of the game on the same data folder) says so once, reads the values and keeps its
/// changes in memory. The holder of the lock removes temporary files that writers left behind when
/// they died. A file that cannot be parsed (or is larger than 1 MiB) is reported once at warning
/// level, kept aside as "<file>.corrupt-<n>", and the store starts from defaults; something at the
/// file's path that is not a regular file (a FIFO, a folder) is never read (it is opened without
/// blocking and looked at first) and never replaced: the store keeps to memory. With no file the
/// store is memory-only (tests, the headless runner).
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/safe_file.h"

namespace engine {

class Prefs {
  public:
    using Value = std::variant<int, float, std::string>;

    /// Memory-only store.
    Prefs() = default;
    /// Store backed by `file` (locked and loaded now).
    explicit Prefs(std::filesystem::path file);
    ~Prefs();
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;

    int GetInt(std::string_view key, int fallback = 0) const;
    /// The stored int of `key` when it is one from `min` to `max`; else `fallback`, and for a
    /// stored value of another type or out of range one warning (per key and value) that names
    /// what is stored and what is used instead.
    int GetIntIn(std::string_view key, int fallback, int min, int max) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view fallback = "") const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    /// Writes the file; nothing for a memory-only store or one that does not hold the lock.
    /// Returns false (and logs the system's reason) on failure.
    bool Save();

    const std::optional<std::filesystem::path>& file() const { return _file; }
    /// Whether Save writes the file: backed by one, holding its lock, and the path is usable.
    bool writes() const { return _file && _lock && _lock->held() && _writable; }
    const std::map<std::string, Value, std::less<>>& values() const { return _values; }

    /// Test hook: called after the temporary file is written and synced, before the rename.
    /// Throwing from it simulates a crash at that point.
    void SetBeforeRenameHook(std::function<void()> hook) { _beforeRename = std::move(hook); }

  private:
    /// Reads the file (bounded, never blocking), decodes it, and keeps a file it cannot
    /// decode aside.
    void Load();
    void KeepCorrupt();
    std::optional<std::filesystem::path> _file;
    std::map<std::string, Value, std::less<>> _values;
    std::function<void()> _beforeRename;
    /// "key=value" of each stored value GetIntIn has warned about.
    mutable std::set<std::string, std::less<>> _warned;
    std::unique_ptr<FileLock> _lock;
    bool _writable = true;
};

/// The user's data folder: $INKFRONT_DATA_DIR, else $XDG_DATA_HOME/inkfront, else
/// ~/.local/share/inkfront. A --data-dir option sets INKFRONT_DATA_DIR. Throws GameError when
/// none of the three is set: a shared folder such as /tmp is no place for a player's data.
std::filesystem::path UserDataDir();

}  // namespace engine
