/// The state of the ads: configuration, the interstitial interval clock, banner visibility,
/// load retry counts and the states of both full-screen ads, each with its event. Setting an
/// event-backed field stores the value, then raises the event, also when it did not change.
/// Main thread only (service callbacks are handed over first).
#pragma once

#include <cstdint>

#include "engine/core/object.h"
#include "services/ads/ad_config.h"
#include "services/ads/ad_states.h"
#include "services/events.h"

namespace ThirdParty {

class AdModel : public engine::Component {
    INKFRONT_COMPONENT(AdModel)
  public:
    /// Setting "prodConfig": asset path of the AdConfig (relative to assets/).
    void Configure(engine::Settings& settings) override;

    const AdConfig& Config() const { return _prodConfig; }
    void Config(AdConfig config) { _prodConfig = std::move(config); }

    bool IsInitialized() const { return _isInitialized; }
    void IsInitialized(bool value) { _isInitialized = value; }

    /// Game time (s) at which the last interstitial was closed; 0 at each launch.
    float LastTimeShowAds() const { return _lastTimeShowAds; }
    void LastTimeShowAds(float value) { _lastTimeShowAds = value; }

    bool isShowBanner() const { return _isShowBanner; }
    void isShowBanner(bool value);
    BoolEvent OnIsShowBanner;

    int32_t interstisialRetryAttempt() const { return _interstisialRetryAttempt; }
    void interstisialRetryAttempt(int32_t value);
    IntEvent OnInterstisialRetryAttempt;

    InterstitialState interstitialState() const { return _interstitialState; }
    void interstitialState(InterstitialState value);
    InterStateEvent OnInterstitialState;

    int32_t rewardedRetryAttempt() const { return _rewardedRetryAttempt; }
    void rewardedRetryAttempt(int32_t value);
    IntEvent OnRewardedRetryAttempt;

    RewardedState rewardedState() const { return _rewardedState; }
    void rewardedState(RewardedState value);
    RewardedStateEvent OnRewardedState;

    /// Debug switch: no rewarded ad is shown and the reward is granted at once.
    bool SkipReward() const { return _skipReward; }
    void SkipReward(bool value) { _skipReward = value; }

    /// The outcome of a rewarded request: true when earned, false when no ad could be shown.
    BoolEvent RewardedAdCallback;
    void ShowRewardedAd(bool result) { RewardedAdCallback.Invoke(result); }

  private:
    AdConfig _prodConfig;
    bool _isInitialized = false;
    float _lastTimeShowAds = 0;
    bool _isShowBanner = false;
    int32_t _interstisialRetryAttempt = 0;
    InterstitialState _interstitialState = InterstitialState::NotReady;
    int32_t _rewardedRetryAttempt = 0;
    RewardedState _rewardedState = RewardedState::NotReady;
    bool _skipReward = false;
};

}  // namespace ThirdParty
