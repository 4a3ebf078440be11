/*
 * Holds the ad state and announces writes to it. Event-backed setters assign the field before
 * invoking, so a listener reading the model back sees the new value.
 */
#include "services/ads/ad_model.h"

#include "engine/core/engine.h"
#include "engine/core/registry.h"
#include "engine/core/settings.h"

namespace ThirdParty {

INKFRONT_REGISTER_COMPONENT(AdModel);

void AdModel::Configure(engine::Settings& settings) {
    _skipReward = settings.Bool("SkipReward", _skipReward);
    std::string asset = settings.String("prodConfig");
    // With no asset named, the config stays as it was.
    if (asset.empty()) return;
    const nlohmann::json& json = engine().resources().LoadJson(asset);
    _prodConfig = AdConfig::FromJson(json, (engine::AssetRoot() / asset).string());
}

void AdModel::isShowBanner(bool value) {
    _isShowBanner = value;
    OnIsShowBanner.Invoke(value);
}

void AdModel::interstisialRetryAttempt(int32_t value) {
    _interstisialRetryAttempt = value;
    OnInterstisialRetryAttempt.Invoke(value);
}

// Raising the event for an unchanged value matters here: two interstitials closed in a row both
// write `Hidden`, and each write must start a fresh load.
void AdModel::interstitialState(InterstitialState value) {
    _interstitialState = value;
    OnInterstitialState.Invoke(value);
}

void AdModel::rewardedRetryAttempt(int32_t value) {
    _rewardedRetryAttempt = value;
    OnRewardedRetryAttempt.Invoke(value);
}

void AdModel::rewardedState(RewardedState value) {
    _rewardedState = value;
    OnRewardedState.Invoke(value);
}

}  // namespace ThirdParty
