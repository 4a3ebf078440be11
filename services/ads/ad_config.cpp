/*
 * Turns the ad settings JSON into an AdConfig, one ReadDetail call per platform block. A block or
 * banner entry that is absent leaves the struct's defaults in place: bottom centre and black.
 */
#include "services/ads/ad_config.h"

#include <array>
#include <string_view>

#include "engine/core/json_reader.h"

namespace ThirdParty {

namespace {

// The index is cast to BannerPosition, so the order here must be that of the enumerators;
// "BottomCenter", for instance, becomes value 7.
constexpr std::array<std::string_view, 9> kPositionNames = {
    "TopLeft",     "TopCenter",  "TopRight",     "Centered",   "CenterLeft",
    "CenterRight", "BottomLeft", "BottomCenter", "BottomRight"};

AdConfigDetail ReadDetail(const engine::JsonReader& j) {
    AdConfigDetail d;
    j.ExpectObject();
    d.bannerAdUnitId = j.String("bannerAdUnitId", "");
    d.interstitialAdUnitId = j.String("interstitialAdUnitId", "");
    d.rewardedAdUnitId = j.String("rewardedAdUnitId", "");
    if (j.Has("bannerPosition")) {
        std::string name = j["bannerPosition"].String();
        bool found = false;
        for (size_t i = 0; i < kPositionNames.size(); ++i)
            if (kPositionNames[i] == name) {
                d.bannerPosition = static_cast<BannerPosition>(i);
                found = true;
            }
        // A misspelt name is reported instead of quietly leaving the default position.
        if (!found) j.Fail("bannerPosition", "unknown banner position \"" + name + "\"");
    }
    if (j.Has("bannerBackgroundColor")) {
        const engine::JsonReader c = j["bannerBackgroundColor"];
        // Alpha is required: three numbers are refused before the colour is read.
        if (c.ArraySize() != 4) c.Fail("expected [r, g, b, a]");
        d.bannerBackgroundColor = c.ColorValue();
    }
    return d;
}

}  // namespace

AdConfig AdConfig::FromJson(const nlohmann::json& json, const std::string& file) {
    AdConfig config;
    const engine::JsonReader j(json, file);
    j.ExpectObject();
    config.key = j.String("key", "");
    if (j.Has("android")) config.android = ReadDetail(j["android"]);
    if (j.Has("ios")) config.ios = ReadDetail(j["ios"]);
    return config;
}

}  // namespace ThirdParty
