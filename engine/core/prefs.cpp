/*
 * Stores the player's preferences as typed values in memory, backed by one JSON file. The
 * constructor takes the file's lock, clears stale temporaries if it got it, and then loads;
 * without the lock the values are still read but changes stay in memory. Getters and setters touch
 * only the map, and Save writes the whole map back. A file that cannot be read as a store is moved
 * aside under the lock, and when it can be neither read nor moved, saving is turned off so that it
 * is not overwritten.
 */
#include "engine/core/prefs.h"

#include <fmt/format.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>
#include <type_traits>

#include "engine/core/errors.h"
#include "engine/core/file_read.h"
#include "engine/core/log.h"
#include "engine/core/safe_file.h"

namespace engine {

namespace {

// 1,048,576 bytes; a file above this is handled like a malformed one.
constexpr std::uintmax_t kMaxFileBytes = 1 << 20;

// A stored float read back: a larger magnitude has no float (the conversion would be undefined).
bool FitsFloat(double v) {
    // A double such as 1e39 is finite but lies beyond the largest float, about 3.4e38, so both
    // tests are needed to turn away infinities, NaN and oversized values.
    return std::isfinite(v) && std::fabs(v) <= std::numeric_limits<float>::max();
}
}  // namespace

// The first variable that is set and not empty wins. INKFRONT_DATA_DIR is used as it stands, while
// the others get a subfolder: HOME=/home/p gives /home/p/.local/share/inkfront. The folder is not
// created here.
std::filesystem::path UserDataDir() {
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
    _lock = std::make_unique<FileLock>(*_file, FileLock::Mode::Try);
    if (_lock->held()) {
        // Holding the lock, our own left-overs are stale too (a save that threw).
        RemoveStaleTemporaries(*_file, true);
    } else {
        Log::Warning(_lock->takenByAnother()
                         ? "preferences file " + _file->string() + " is locked (" +
                               _lock->problem() + "); preference changes stay in memory this run"
                         : _lock->problem() + "; preference changes stay in memory this run");
    }
    // Comes after the lock attempt because KeepCorrupt asks whether the lock is held before it
    // moves the file.
    Load();
}

// Nothing is saved here; changes made since the last Save are lost.
Prefs::~Prefs() = default;

namespace {

/// The values of a store's text ({"KEY": {"i": n} | {"f": x} | {"s": "text"}, ...}); nothing
/// when the text is not one. An integer beyond int is left out with a warning rather than cut.
std::optional<std::map<std::string, Prefs::Value, std::less<>>> DecodeStore(
    const std::string& text, const std::string& fileName) {
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception&) {
        // An empty optional, which Load treats as a corrupt file. A valid store without keys
        // returns an empty map instead.
        return {};  // malformed, or a number too large for a double
    }
    if (!j.is_object()) return {};
    std::map<std::string, Prefs::Value, std::less<>> values;
    for (auto& [key, v] : j.items()) {
        // One entry of the wrong shape rejects the whole store. Only an integer out of range is
        // dropped on its own.
        if (!v.is_object() || v.size() != 1) return {};
        if (v.contains("i") && v["i"].is_number_integer()) {
            // Unsigned values are compared as unsigned, since 18446744073709551615 read as int64_t
            // would become -1 and pass for an int. The parser stores non-negative integers as
            // unsigned, so the signed branch serves the negative ones.
            if (v["i"].is_number_unsigned()
                    ? v["i"].get<uint64_t>() > INT_MAX
                    : v["i"].get<int64_t>() < INT_MIN || v["i"].get<int64_t>() > INT_MAX) {
                Log::Warning("preferences file " + fileName + ": " + key + " = " + v["i"].dump() +
                             " is not an int; left out");
                // The key is now absent from memory too, so the next Save drops it from the file.
                continue;
            }
            values[key] = v["i"].get<int>();
        } else if (v.contains("f") && v["f"].is_number() && FitsFloat(v["f"].get<double>())) {
            // Whole numbers are accepted under "f" as well: {"f": 3} loads as 3.0.
            values[key] = static_cast<float>(v["f"].get<double>());
        } else if (v.contains("s") && v["s"].is_string()) {
            values[key] = v["s"].get<std::string>();
        } else {
            return {};
        }
    }
    return values;
}

}  // namespace

void Prefs::Load() {
    // A store of a few dozen keys is a few KiB: anything far larger is not one of ours.
    FileText read = ReadFileText(*_file, kMaxFileBytes);
    switch (read.status) {
        case FileText::Status::Missing:
            // No file yet is the normal first run: the values stay empty and saving stays
            // possible.
            return;
        case FileText::Status::Unreadable:
            Log::Warning("cannot read preferences file " + _file->string() + ": " + read.reason +
                         "; starting from defaults, changes stay in memory this run");
            // The contents were never seen, so a later Save must not replace them with defaults.
            _writable = false;
            return;
        case FileText::Status::NotRegular:
            Log::Warning("preferences file " + _file->string() +
                         " is not a regular file; starting from defaults, changes stay in "
                         "memory this run");
            _writable = false;
            return;
        case FileText::Status::Read:
            if (auto values = DecodeStore(read.text, _file->string())) {
                _values = std::move(*values);
                return;
            }
            // Text that does not decode leaves the switch for KeepCorrupt, just as an oversized
            // file does.
            break;
        case FileText::Status::TooLarge:
            break;
    }
    KeepCorrupt();
}

void Prefs::KeepCorrupt() {
    if (!_lock->held()) {
        // The holder of the lock decides what becomes of the file.
        Log::Warning("preferences file " + _file->string() +
                     " could not be read; starting from defaults");
        return;
    }
    // Keep the unreadable file for inspection; start from defaults.
    std::error_code ec;
    std::filesystem::path backup;
    // Looks for the first free name: with .corrupt-1 and .corrupt-2 taken, .corrupt-3 is used.
    // This matters because rename can replace an existing file. symlink_status does not follow
    // links, so a dangling link counts as taken.
    for (int n = 1;; ++n) {
        backup = _file->string() + ".corrupt-" + std::to_string(n);
        if (!std::filesystem::exists(std::filesystem::symlink_status(backup, ec))) break;
    }
    std::filesystem::rename(*_file, backup, ec);
    if (ec) {
        Log::Warning("preferences file " + _file->string() + " could not be read, nor kept as " +
                     backup.string() + ": " + ec.message() +
                     "; starting from defaults, changes stay in memory this run");
        // The bad file is still in its place, and a Save would destroy the only copy.
        _writable = false;
        return;
    }
    Log::Warning("preferences file " + _file->string() + " could not be read; kept as " +
                 backup.string() + ", starting from defaults");
}

// The stored type must match: a key saved as a float gives the fallback, without conversion.
int Prefs::GetInt(std::string_view key, int fallback) const {
    auto it = _values.find(key);
    if (it == _values.end()) return fallback;
    if (auto* i = std::get_if<int>(&it->second)) return *i;
    return fallback;
}

// Both bounds are inclusive. With a range of 0 to 5 and a fallback of 2, a stored 7 logs a warning
// and returns 2. The stored value itself stays as it is, and a missing key returns the fallback
// silently.
int Prefs::GetIntIn(std::string_view key, int fallback, int min, int max) const {
    auto it = _values.find(key);
    if (it == _values.end()) return fallback;
    if (const int* i = std::get_if<int>(&it->second); i && *i >= min && *i <= max) return *i;
    // Strings are quoted as JSON so that the text "3" can be told from the number 3 in the
    // warning.
    const std::string stored = std::visit(
        [](const auto& v) {
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>)
                return nlohmann::json(v).dump();
            else
                return fmt::format("{}", v);
        },
        it->second);
    // insert reports true only for a new key and value pair, so polling a bad setting warns once,
    // while a different bad value warns again.
    if (_warned.insert(std::string(key) + "=" + stored).second)
        Log::Warning(fmt::format("stored {} = {} is not a whole number from {} to {}; using {}",
                                 key, stored, min, max, fallback));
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

// Replaces the old type along with the value: after SetInt on a key that held a float, GetFloat
// returns its fallback.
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
    // The lookup takes the string_view directly, and erasing by iterator avoids building a string.
    // An absent key is no error.
    auto it = _values.find(key);
    if (it != _values.end()) _values.erase(it);
}
// The next Save then writes an empty object, which loads as a valid store without keys.
void Prefs::DeleteAll() {
    _values.clear();
}

bool Prefs::Save() {
    if (!writes()) return true;  // memory only, or said at start why not
    // Must start as an object: a default json value is null, and with no keys it would be written
    // as "null", which DecodeStore rejects.
    nlohmann::json j = nlohmann::json::object();
    // Each value is wrapped under its type letter, such as {"lives": {"i": 3}}, so that loading
    // restores the same type.
    for (auto& [key, v] : _values) {
        if (auto* i = std::get_if<int>(&v))
            j[key] = {{"i", *i}};
        else if (auto* f = std::get_if<float>(&v))
            j[key] = {{"f", *f}};
        else
            j[key] = {{"s", std::get<std::string>(v)}};
    }
    // An empty text means success. On failure the values remain in memory, so a later Save can try
    // again.
    const std::string problem = ReplaceFile(*_file, j.dump(1), _beforeRename);
    if (problem.empty()) return true;
    Log::Error("preferences file: " + problem);
    return false;
}

}  // namespace engine
