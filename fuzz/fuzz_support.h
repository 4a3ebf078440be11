// Shared by the fuzz targets: quiet logging, a private copy of the shipped assets to write
// inputs into, and JSON parsing that refuses instead of throwing.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace fuzzing {

inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// The input as JSON, or nothing when it is not JSON.
inline std::optional<nlohmann::json> Json(std::string_view text) {
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded()) return std::nullopt;
    return j;
}

/// Log lines are expected for bad input; printing them would only slow the run.
inline void QuietLog() {
    engine::Log::SetStderr(false);
    engine::Log::SetMinimumLevel(engine::LogLevel::Error);
}

/// A folder that looks like assets/: every shipped entry linked, except the folders named in
/// `writable`, which are copied so that a target can put its input there. The engine's asset
/// root points at it for the whole run.
class AssetMirror {
  public:
    explicit AssetMirror(std::initializer_list<const char*> writable) {
        namespace fs = std::filesystem;
        const fs::path shipped = INKFRONT_ASSET_DIR;
        _root = fs::temp_directory_path() / ("inkfront-fuzz-" + std::to_string(getpid()));
        fs::remove_all(_root);
        fs::create_directories(_root);
        for (const auto& entry : fs::directory_iterator(shipped)) {
            const std::string name = entry.path().filename().string();
            bool copy = false;
            for (const char* w : writable) copy = copy || name == w;
            if (copy)
                fs::copy(entry.path(), _root / name, fs::copy_options::recursive);
            else
                fs::create_directory_symlink(entry.path(), _root / name);
        }
        for (const char* w : writable) fs::create_directories(_root / w);
        engine::SetAssetRoot(_root);
    }
    ~AssetMirror() {
        std::error_code ec;
        std::filesystem::remove_all(_root, ec);
    }
    void Write(const std::string& relative, std::string_view text) const {
        std::ofstream(_root / relative, std::ios::binary | std::ios::trunc)
            .write(text.data(), static_cast<std::streamsize>(text.size()));
    }
    /// Puts the shipped file back.
    void Restore(const std::string& relative) const {
        std::filesystem::copy_file(std::filesystem::path(INKFRONT_ASSET_DIR) / relative,
                                   _root / relative,
                                   std::filesystem::copy_options::overwrite_existing);
    }

  private:
    std::filesystem::path _root;
};

}  // namespace fuzzing
