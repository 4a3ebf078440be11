/// The ad settings asset: the service key and, per platform, the ad unit identifiers and the
/// banner's look. Every getter picks `android` on Android and `ios` everywhere else.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/application.h"
#include "engine/math/math.h"
#include "services/platform/ad_mediation.h"

namespace ThirdParty {

struct AdConfigDetail {
    std::string bannerAdUnitId;
    BannerPosition bannerPosition = BannerPosition::BottomCenter;
    engine::Color bannerBackgroundColor = engine::Color::black();
    std::string interstitialAdUnitId;
    std::string rewardedAdUnitId;
};

struct AdConfig {
    std::string key;
    AdConfigDetail android;
    AdConfigDetail ios;

    const AdConfigDetail& Detail(engine::RuntimePlatform platform) const {
        return platform == engine::RuntimePlatform::Android ? android : ios;
    }
    const std::string& BannerAdUnitId(engine::RuntimePlatform p) const {
        return Detail(p).bannerAdUnitId;
    }
    BannerPosition BannerPositionOf(engine::RuntimePlatform p) const {
        return Detail(p).bannerPosition;
    }
    engine::Color BannerBackgroundColor(engine::RuntimePlatform p) const {
        return Detail(p).bannerBackgroundColor;
    }
    const std::string& InterstitialAdUnitId(engine::RuntimePlatform p) const {
        return Detail(p).interstitialAdUnitId;
    }
    const std::string& RewardedAdUnitId(engine::RuntimePlatform p) const {
        return Detail(p).rewardedAdUnitId;
    }

    /// Reads the asset form; throws AssetError naming `file` and the JSON path of a bad value.
    static AdConfig FromJson(const nlohmann::json& json, const std::string& file);
};

}  // namespace ThirdParty
