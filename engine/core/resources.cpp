/*
 * Locates the asset and docs folders and loads templates and JSON assets through two caches keyed
 * by path. A lookup tries the cache first, then checks the path, then reads below AssetRoot().
 * Cached entries are returned without asking for the root again, so an override belongs before the
 * first load.
 */
#include "engine/core/resources.h"

#include <unistd.h>

#include "engine/core/errors.h"

namespace engine {

namespace {
// An empty path means no override.
std::filesystem::path& RootOverride() {
    static std::filesystem::path root;
    return root;
}

std::filesystem::path ExecutableDir() {
    char buf[4096];
    // readlink() adds no terminating NUL, so one byte is kept back for it.
    ssize_t n = readlink("/proc/self/exe", buf, sizeof(buf) - 1);
    if (n <= 0) return {};
    buf[n] = 0;
    return std::filesystem::path(buf).parent_path();
}

std::filesystem::path FindAssetRoot() {
    if (const char* env = std::getenv("INKFRONT_ASSETS"); env && *env) return env;
    auto exe = ExecutableDir();
    // The first folder that holds "Settings" wins; the environment variable above is taken without
    // this test.
    for (auto candidate : {exe / "assets", exe / ".." / "share" / "inkfront" / "assets"})
        if (std::filesystem::exists(candidate / "Settings")) return candidate;
    return INKFRONT_ASSET_DIR;
}
}  // namespace

std::filesystem::path AssetRoot() {
    // Asked before the cached answer, so an override also works after the search has run, and
    // setting an empty path ends it.
    if (!RootOverride().empty()) return RootOverride();
    // Looked for once: every template and asset load asks.
    static const std::filesystem::path found = FindAssetRoot();
    return found;
}

std::filesystem::path DocsRoot() {
    auto installed = ExecutableDir() / ".." / "share" / "inkfront" / "docs";
    if (std::filesystem::is_directory(installed)) return installed;
    return INKFRONT_DOCS_DIR;
}

void SetAssetRoot(std::filesystem::path root) {
    RootOverride() = std::move(root);
}

std::string AssetPathProblem(std::string_view path) {
    if (path.empty()) return "empty path";
    if (path.front() == '/') return "absolute path \"" + std::string(path) + "\"";
    if (path.find('\0') != std::string_view::npos) return "path holds a NUL character";
    std::string_view rest = path;
    // Checks one part per round: "Units/Tank" passes, while "a//b" and "a/" each yield an empty
    // part and are refused.
    while (true) {
        const size_t slash = rest.find('/');
        const std::string_view part = rest.substr(0, slash);
        if (part.empty() || part == "." || part == "..")
            return "path \"" + std::string(path) + "\" leaves its folder or has an empty part";
        if (slash == std::string_view::npos) return "";
        rest = rest.substr(slash + 1);
    }
}

std::string Template::name() const {
    if (_json.is_object() && _json.contains("name") && _json["name"].is_string())
        return _json["name"].get<std::string>();
    // Without a "name" in the JSON, "Units/Soldier" gives "Soldier".
    auto slash = _path.find_last_of('/');
    return slash == std::string::npos ? _path : _path.substr(slash + 1);
}

const Template* Resources::Load(std::string_view resourcePath) {
    auto it = _templates.find(resourcePath);
    if (it != _templates.end()) return it->second.get();
    if (auto problem = AssetPathProblem(resourcePath); !problem.empty())
        throw AssetError("template " + problem + ": templates are named relative to Resources/");
    auto file = AssetRoot() / "Resources" / (std::string(resourcePath) + ".json");
    // A missing file is not cached, so a later call looks again.
    if (!std::filesystem::exists(file)) return nullptr;
    auto t =
        std::make_unique<Template>(std::string(resourcePath), file.string(), ReadJsonFile(file));
    // The map owns the template through a unique_ptr, so this address stays put as the map grows.
    const Template* raw = t.get();
    _templates.emplace(std::string(resourcePath), std::move(t));
    return raw;
}

const nlohmann::json& Resources::LoadJson(std::string_view assetPath) {
    auto it = _json.find(assetPath);
    if (it != _json.end()) return *it->second;
    if (auto problem = AssetPathProblem(assetPath); !problem.empty())
        throw AssetError("asset " + problem + ": assets are named relative to assets/");
    auto file = AssetRoot() / std::string(assetPath);
    auto j = std::make_unique<nlohmann::json>(ReadJsonFile(file));
    const nlohmann::json& raw = *j;
    _json.emplace(std::string(assetPath), std::move(j));
    return raw;
}

// Ends the life of every reference that LoadJson() has handed out.
void Resources::UnloadUnusedAssets() {
    _json.clear();
}

}  // namespace engine
