/// The preferences store: typed int, float and string values by key.
///
/// Values live in memory; Save() writes them as one JSON file, atomically (temporary file,
/// fsync, rename), so a crash never leaves a torn file. A file that cannot be read or parsed
/// is reported once at warning level, kept aside as "<file>.corrupt-<n>", and the store starts
/// from defaults. With no file the store is memory-only (tests, the headless runner).
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class Prefs {
public:
    using Value = std::variant<int, float, std::string>;

    /// Memory-only store.
    Prefs() = default;
    /// Store backed by `file` (loaded now).
    explicit Prefs(std::filesystem::path file);

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view fallback = "") const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    /// Writes the file (no-op for a memory-only store). Returns false (and logs) on failure.
    bool Save();

    const std::optional<std::filesystem::path>& file() const { return _file; }
    const std::map<std::string, Value, std::less<>>& values() const { return _values; }

    /// Test hook: called after the temporary file is written and synced, before the rename.
    /// Throwing from it simulates a crash at that point.
    void SetBeforeRenameHook(std::function<void()> hook) { _beforeRename = std::move(hook); }

private:
    void Load();
    std::optional<std::filesystem::path> _file;
    std::map<std::string, Value, std::less<>> _values;
    std::function<void()> _beforeRename;
};

/// The user's data folder: $INKFRONT_DATA_DIR, else $XDG_DATA_HOME/inkfront, else
/// ~/.local/share/inkfront. A --data-dir option sets INKFRONT_DATA_DIR.
std::filesystem::path UserDataDir();

}  // namespace engine
