#include "services/ads/ad_config.h"

#include <array>
#include <string_view>

#include "engine/core/errors.h"

namespace ThirdParty {

namespace {

constexpr std::array<std::string_view, 9> kPositionNames = {
    "TopLeft",     "TopCenter",  "TopRight",     "Centered",   "CenterLeft",
    "CenterRight", "BottomLeft", "BottomCenter", "BottomRight"};

[[noreturn]] void Fail(const std::string& file, const std::string& path, const std::string& what) {
    throw engine::AssetError(file + ": " + path + ": " + what);
}

std::string Text(const nlohmann::json& j, const char* key, const std::string& file,
                 const std::string& path) {
    if (!j.contains(key)) return {};
    if (!j[key].is_string()) Fail(file, path + "/" + key, "expected a string");
    return j[key].get<std::string>();
}

AdConfigDetail ReadDetail(const nlohmann::json& j, const std::string& file,
                          const std::string& path) {
    AdConfigDetail d;
    if (!j.is_object()) Fail(file, path, "expected an object");
    d.bannerAdUnitId = Text(j, "bannerAdUnitId", file, path);
    d.interstitialAdUnitId = Text(j, "interstitialAdUnitId", file, path);
    d.rewardedAdUnitId = Text(j, "rewardedAdUnitId", file, path);
    if (j.contains("bannerPosition")) {
        std::string name = Text(j, "bannerPosition", file, path);
        bool found = false;
        for (size_t i = 0; i < kPositionNames.size(); ++i)
            if (kPositionNames[i] == name) {
                d.bannerPosition = static_cast<BannerPosition>(i);
                found = true;
            }
        if (!found)
            Fail(file, path + "/bannerPosition", "unknown banner position \"" + name + "\"");
    }
    if (j.contains("bannerBackgroundColor")) {
        const auto& c = j["bannerBackgroundColor"];
        if (!c.is_array() || c.size() != 4)
            Fail(file, path + "/bannerBackgroundColor", "expected [r, g, b, a]");
        for (const auto& v : c)
            if (!v.is_number()) Fail(file, path + "/bannerBackgroundColor", "expected numbers");
        d.bannerBackgroundColor = {c[0].get<float>(), c[1].get<float>(), c[2].get<float>(),
                                   c[3].get<float>()};
    }
    return d;
}

}  // namespace

AdConfig AdConfig::FromJson(const nlohmann::json& json, const std::string& file) {
    AdConfig config;
    if (!json.is_object()) Fail(file, "", "expected an object");
    config.key = Text(json, "key", file, "");
    if (json.contains("android")) config.android = ReadDetail(json["android"], file, "/android");
    if (json.contains("ios")) config.ios = ReadDetail(json["ios"], file, "/ios");
    return config;
}

}  // namespace ThirdParty
