// A throw-away assets/ folder for a test: files written on demand, the engine pointed at it.
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "engine/core/resources.h"

namespace testsupport {

class TempAssets {
  public:
    TempAssets() {
        std::random_device rd;
        _root = std::filesystem::temp_directory_path() /
                ("inkfront-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(_root / "Settings");
        Write("Settings/Project.json", R"({"layers": ["Default", "Actor", "Castle"]})");
        engine::SetAssetRoot(_root);
    }
    ~TempAssets() {
        engine::SetAssetRoot({});
        std::error_code ec;
        std::filesystem::remove_all(_root, ec);
    }
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    /// Writes a file relative to the asset root.
    void Write(const std::string& relative, const std::string& text) const {
        auto file = _root / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    const std::filesystem::path& root() const { return _root; }

  private:
    std::filesystem::path _root;
};

/// A temporary folder removed with the object.
class TempDir {
  public:
    TempDir() {
        std::random_device rd;
        _path = std::filesystem::temp_directory_path() /
                ("inkfront-dir-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(_path);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    const std::filesystem::path& path() const { return _path; }

  private:
    std::filesystem::path _path;
};

}  // namespace testsupport
