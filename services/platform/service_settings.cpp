#include "services/platform/service_settings.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/errors.h"
#include "engine/core/resources.h"

namespace ThirdParty {

namespace {

class Reader {
  public:
    Reader(const nlohmann::json& root, std::string file) : _root(root), _file(std::move(file)) {}

    const nlohmann::json* Section(const char* name) const {
        if (!_root.contains(name)) return nullptr;
        const auto& s = _root[name];
        if (!s.is_object()) Fail(std::string("/") + name, "expected an object");
        return &s;
    }
    float Number(const nlohmann::json* section, const char* sectionName, const char* key,
                 float fallback, float min, float max) const {
        if (!section || !section->contains(key)) return fallback;
        const auto& v = (*section)[key];
        std::string path = std::string("/") + sectionName + "/" + key;
        if (!v.is_number()) Fail(path, "expected a number");
        double d = v.get<double>();
        if (d < min || d > max)
            Fail(path,
                 "expected a number from " + std::to_string(min) + " to " + std::to_string(max));
        return static_cast<float>(d);
    }
    int64_t Integer(const nlohmann::json* section, const char* sectionName, const char* key,
                    int64_t fallback, int64_t min) const {
        if (!section || !section->contains(key)) return fallback;
        const auto& v = (*section)[key];
        std::string path = std::string("/") + sectionName + "/" + key;
        if (!v.is_number_integer() || v.get<int64_t>() < min)
            Fail(path, "expected an integer of at least " + std::to_string(min));
        return v.get<int64_t>();
    }
    std::string Text(const nlohmann::json* section, const char* sectionName, const char* key,
                     std::string fallback) const {
        if (!section || !section->contains(key)) return fallback;
        const auto& v = (*section)[key];
        if (!v.is_string()) Fail(std::string("/") + sectionName + "/" + key, "expected a string");
        return v.get<std::string>();
    }
    std::vector<std::string> Texts(const nlohmann::json* section, const char* sectionName,
                                   const char* key) const {
        std::vector<std::string> out;
        if (!section || !section->contains(key)) return out;
        const auto& v = (*section)[key];
        std::string path = std::string("/") + sectionName + "/" + key;
        if (!v.is_array()) Fail(path, "expected an array of strings");
        for (size_t i = 0; i < v.size(); ++i) {
            if (!v[i].is_string()) Fail(path + "/" + std::to_string(i), "expected a string");
            out.push_back(v[i].get<std::string>());
        }
        return out;
    }
    [[noreturn]] void Fail(const std::string& path, const std::string& message) const {
        throw engine::AssetError(_file + ": " + path + ": " + message);
    }

  private:
    const nlohmann::json& _root;
    std::string _file;
};

}  // namespace

ServiceSettings LoadServiceSettings(engine::Resources& resources) {
    ServiceSettings out;
    auto file = engine::AssetRoot() / kServiceSettingsAsset;
    if (!std::filesystem::exists(file)) return out;
    const nlohmann::json& root = resources.LoadJson(kServiceSettingsAsset);
    Reader r(root, file.string());
    if (!root.is_object()) r.Fail("", "expected an object");

    const auto* rc = r.Section("remoteConfig");
    out.remoteConfig.url = r.Text(rc, "remoteConfig", "url", out.remoteConfig.url);
    out.remoteConfig.connectTimeoutSeconds =
        r.Number(rc, "remoteConfig", "connectTimeoutSeconds",
                 out.remoteConfig.connectTimeoutSeconds, 0.001f, 600);
    out.remoteConfig.totalTimeoutSeconds =
        r.Number(rc, "remoteConfig", "totalTimeoutSeconds", out.remoteConfig.totalTimeoutSeconds,
                 0.001f, 600);
    out.remoteConfig.maxResponseBytes =
        r.Integer(rc, "remoteConfig", "maxResponseBytes", out.remoteConfig.maxResponseBytes, 1);
    out.remoteConfig.minimumFetchIntervalSeconds =
        r.Number(rc, "remoteConfig", "minimumFetchIntervalSeconds",
                 out.remoteConfig.minimumFetchIntervalSeconds, 0, 86400);
    out.remoteConfig.caFile = r.Text(rc, "remoteConfig", "caFile", out.remoteConfig.caFile);

    const auto* ads = r.Section("ads");
    out.ads.loadDelaySeconds =
        r.Number(ads, "ads", "loadDelaySeconds", out.ads.loadDelaySeconds, 0, 600);
    out.ads.fillRate = r.Number(ads, "ads", "fillRate", out.ads.fillRate, 0, 1);
    out.ads.seed = static_cast<uint32_t>(r.Integer(ads, "ads", "seed", out.ads.seed, 0));
    out.ads.headlessCloseSeconds =
        r.Number(ads, "ads", "headlessCloseSeconds", out.ads.headlessCloseSeconds, 0, 600);
    out.ads.tips = r.Texts(ads, "ads", "tips");

    const auto* n = r.Section("notifications");
    out.notifications.desktopNotifier =
        r.Text(n, "notifications", "desktopNotifier", out.notifications.desktopNotifier);
    return out;
}

}  // namespace ThirdParty
