#include "engine/core/resources.h"

#include <fstream>
#include <sstream>
#include <unistd.h>

#include "engine/core/errors.h"

namespace engine {

namespace {
std::filesystem::path& RootOverride() {
    static std::filesystem::path root;
    return root;
}

std::filesystem::path ExecutableDir() {
    char buf[4096];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof(buf) - 1);
    if (n <= 0) return {};
    buf[n] = 0;
    return std::filesystem::path(buf).parent_path();
}
}  // namespace

std::filesystem::path AssetRoot() {
    if (!RootOverride().empty()) return RootOverride();
    if (const char* env = std::getenv("INKFRONT_ASSETS"); env && *env) return env;
    auto exe = ExecutableDir();
    for (auto candidate : {exe / "assets", exe / ".." / "share" / "inkfront" / "assets"})
        if (std::filesystem::exists(candidate / "Settings")) return candidate;
    return INKFRONT_ASSET_DIR;
}

std::filesystem::path DocsRoot() {
    auto installed = ExecutableDir() / ".." / "share" / "inkfront" / "docs";
    if (std::filesystem::is_directory(installed)) return installed;
    return INKFRONT_DOCS_DIR;
}

void SetAssetRoot(std::filesystem::path root) { RootOverride() = std::move(root); }

nlohmann::json ReadJsonFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw AssetError(file.string() + ": cannot be read");
    std::stringstream ss;
    ss << in.rdbuf();
    try {
        return nlohmann::json::parse(ss.str());
    } catch (const nlohmann::json::parse_error& e) {
        throw AssetError(file.string() + ": not JSON: " + e.what());
    }
}

std::string Template::name() const {
    if (_json.is_object() && _json.contains("name") && _json["name"].is_string())
        return _json["name"].get<std::string>();
    auto slash = _path.find_last_of('/');
    return slash == std::string::npos ? _path : _path.substr(slash + 1);
}

const Template* Resources::Load(std::string_view resourcePath) {
    auto it = _templates.find(resourcePath);
    if (it != _templates.end()) return it->second.get();
    if (resourcePath.empty() || resourcePath.find("..") != std::string_view::npos) return nullptr;
    auto file = AssetRoot() / "Resources" / (std::string(resourcePath) + ".json");
    if (!std::filesystem::exists(file)) return nullptr;
    auto t = std::make_unique<Template>(std::string(resourcePath), file.string(), ReadJsonFile(file));
    const Template* raw = t.get();
    _templates.emplace(std::string(resourcePath), std::move(t));
    return raw;
}

const nlohmann::json& Resources::LoadJson(std::string_view assetPath) {
    auto it = _json.find(assetPath);
    if (it != _json.end()) return *it->second;
    if (assetPath.find("..") != std::string_view::npos)
        throw AssetError(std::string(assetPath) + ": asset paths stay inside assets/");
    auto file = AssetRoot() / std::string(assetPath);
    auto j = std::make_unique<nlohmann::json>(ReadJsonFile(file));
    const nlohmann::json& raw = *j;
    _json.emplace(std::string(assetPath), std::move(j));
    return raw;
}

void Resources::UnloadUnusedAssets() { _json.clear(); }

}  // namespace engine
