/// Assets on disk: the asset root, object templates by resource path, and cached JSON assets.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/core/json_reader.h"

namespace engine {

/// An object template: the parsed JSON of assets/Resources/<path>.json.
class Template {
  public:
    Template(std::string resourcePath, std::string file, nlohmann::json json)
        : _path(std::move(resourcePath)), _file(std::move(file)), _json(std::move(json)) {}
    const std::string& resourcePath() const { return _path; }
    const std::string& file() const { return _file; }
    const nlohmann::json& json() const { return _json; }
    /// The root object's name in the file (or the last part of the path).
    std::string name() const;

  private:
    std::string _path;
    std::string _file;
    nlohmann::json _json;
};

/// Finds assets/: $INKFRONT_ASSETS, then next to the program, then the source tree's.
/// Looked for on the first call; the answer holds for the rest of the process.
std::filesystem::path AssetRoot();
/// Finds the game's own HTML pages: share/inkfront/docs beside the installed program, then the
/// source tree's docs/site.
std::filesystem::path DocsRoot();
/// Overrides the asset root (tests).
void SetAssetRoot(std::filesystem::path root);

class Resources {
  public:
    /// The template at assets/Resources/<path>.json; null when no such file exists.
    /// Throws AssetError when the path breaks the asset path rules or the file is not JSON.
    const Template* Load(std::string_view resourcePath);
    /// A JSON asset by path relative to assets/ ("Animation/Soldier.json"); cached.
    /// Throws AssetError when missing, outside assets/ or not JSON. The reference is valid until
    /// the next scene load (objects that outlive a scene copy what they need).
    const nlohmann::json& LoadJson(std::string_view assetPath);
    /// Drops the cache of JSON assets. Templates stay: pointers to them are valid for the
    /// engine's whole life.
    void UnloadUnusedAssets();

  private:
    std::map<std::string, std::unique_ptr<Template>, std::less<>> _templates;
    std::map<std::string, std::unique_ptr<nlohmann::json>, std::less<>> _json;
};

/// Why `path` cannot name an asset below its folder ("" when it can): asset and template paths
/// are relative, with no empty, "." or ".." parts, so that none reaches outside assets/.
std::string AssetPathProblem(std::string_view path);

}  // namespace engine
