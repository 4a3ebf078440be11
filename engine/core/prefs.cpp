#include "engine/core/prefs.h"

#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/log.h"

namespace engine {

namespace {
// A stored float read back: a larger magnitude has no float (the conversion would be undefined).
bool FitsFloat(double v) { return std::isfinite(v) && std::fabs(v) <= std::numeric_limits<float>::max(); }
}  // namespace

std::filesystem::path UserDataDir() {
    if (const char* d = std::getenv("INKFRONT_DATA_DIR"); d && *d) return d;
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x)
        return std::filesystem::path(x) / "inkfront";
    if (const char* h = std::getenv("HOME"); h && *h)
        return std::filesystem::path(h) / ".local" / "share" / "inkfront";
    return std::filesystem::temp_directory_path() / "inkfront";
}

Prefs::Prefs(std::filesystem::path file) : _file(std::move(file)) { Load(); }

void Prefs::Load() {
    std::error_code ec;
    if (!std::filesystem::exists(*_file, ec)) return;
    std::ifstream in(*_file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    bool ok = static_cast<bool>(in) || in.eof();
    nlohmann::json j;
    if (ok) {
        try {
            j = nlohmann::json::parse(ss.str());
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
            if (!v.is_object() || v.size() != 1) { ok = false; break; }
            if (v.contains("i") && v["i"].is_number_integer()) values[key] = v["i"].get<int>();
            else if (v.contains("f") && v["f"].is_number() && FitsFloat(v["f"].get<double>()))
                values[key] = static_cast<float>(v["f"].get<double>());
            else if (v.contains("s") && v["s"].is_string()) values[key] = v["s"].get<std::string>();
            else { ok = false; break; }
        }
    }
    if (ok) {
        _values = std::move(values);
        return;
    }
    // Keep the unreadable file for inspection; start from defaults.
    std::filesystem::path backup;
    for (int n = 1;; ++n) {
        backup = _file->string() + ".corrupt-" + std::to_string(n);
        if (!std::filesystem::exists(backup, ec)) break;
    }
    std::filesystem::rename(*_file, backup, ec);
    Log::Warning("preferences file " + _file->string() + " could not be read; kept as " +
                 backup.string() + ", starting from defaults");
}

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

void Prefs::SetInt(std::string_view key, int value) { _values.insert_or_assign(std::string(key), value); }
void Prefs::SetFloat(std::string_view key, float value) { _values.insert_or_assign(std::string(key), value); }
void Prefs::SetString(std::string_view key, std::string_view value) {
    _values.insert_or_assign(std::string(key), std::string(value));
}
bool Prefs::HasKey(std::string_view key) const { return _values.find(key) != _values.end(); }
void Prefs::DeleteKey(std::string_view key) {
    auto it = _values.find(key);
    if (it != _values.end()) _values.erase(it);
}
void Prefs::DeleteAll() { _values.clear(); }

bool Prefs::Save() {
    if (!_file) return true;
    nlohmann::json j = nlohmann::json::object();
    for (auto& [key, v] : _values) {
        if (auto* i = std::get_if<int>(&v)) j[key] = {{"i", *i}};
        else if (auto* f = std::get_if<float>(&v)) j[key] = {{"f", *f}};
        else j[key] = {{"s", std::get<std::string>(v)}};
    }
    std::string text = j.dump(1);
    std::error_code ec;
    std::filesystem::create_directories(_file->parent_path(), ec);
    std::string tmp = _file->string() + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        Log::Error("cannot write preferences file " + tmp);
        return false;
    }
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0) {
            ::close(fd);
            ::unlink(tmp.c_str());
            Log::Error("cannot write preferences file " + tmp);
            return false;
        }
        done += static_cast<size_t>(n);
    }
    bool synced = ::fsync(fd) == 0;
    ::close(fd);
    if (!synced) {
        ::unlink(tmp.c_str());
        Log::Error("cannot sync preferences file " + tmp);
        return false;
    }
    if (_beforeRename) _beforeRename();
    if (std::rename(tmp.c_str(), _file->c_str()) != 0) {
        ::unlink(tmp.c_str());
        Log::Error("cannot replace preferences file " + _file->string());
        return false;
    }
    // Make the rename itself durable.
    int dfd = ::open(_file->parent_path().empty() ? "." : _file->parent_path().c_str(), O_RDONLY | O_DIRECTORY);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

}  // namespace engine
