/// Wraps the ad-mediation service: starts it, keeps one interstitial and one rewarded ad loaded
/// (failed loads retry after 2, 4, 8 … 64 s of game time), shows the banner, and shows an
/// interstitial only once `AdInterval` seconds of game time have passed since the last one
/// closed. Game time stands still (time scale 0) while a full-screen ad is up.
///
/// The service calls back from its own thread; each callback is handed to the main thread
/// before it touches the model or the time scale, so the model's listeners (the presenter, the
/// result flow) run on the main thread.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/object.h"
#include "engine/reactive/subscription.h"
#include "services/ads/ad_states.h"
#include "services/events.h"
#include "services/platform/ad_mediation.h"
#include "services/platform/main_thread_handoff.h"

namespace engine {
class Button;
}

namespace ThirdParty {

class AdModel;
class AdPresenter;

class AdController : public engine::Component {
    INKFRONT_COMPONENT(AdController)
  public:
    /// Longest back-off exponent: 2^6 = 64 seconds.
    static constexpr int32_t kMaxRetryExponent = 6;
    /// Seconds before load retry number `retryCount` (1 → 2, 2 → 4, …, 6 and later → 64).
    static float RetryDelaySeconds(int32_t retryCount);
    /// Longest accepted `AdInterval`: a day.
    static constexpr int32_t kMaxAdIntervalSeconds = 24 * 60 * 60;
    /// `AdInterval` in force; a value outside 0..kMaxAdIntervalSeconds gives the built-in
    /// default, with a warning.
    static int32_t IntervalSeconds();
    /// The interval rule's elapsed milliseconds: (now + delay − last) × 1000 in single
    /// precision, truncated toward zero (saturating at the int range).
    static int32_t ElapsedMilliseconds(float gameTime, float delaySeconds, float lastTimeShowAds);

    ~AdController() override;

    void Initialize();
    /// Refuses with `NotReady` while the interval has not passed, else shows after `seconds`.
    void ShowInterstitialDelay(float seconds);
    /// Shows the interstitial when one is loaded, else reports `NotReady`. Before Initialize
    /// (ads switched off) it reports `NotReady` too, so a waiting caller always goes on.
    void ShowInterstitial();
    /// The outcome comes on RewardedAdCallback.
    void ShowRewardedAd();
    /// The button is interactable exactly while the rewarded state is `Loaded`, from now until
    /// the button's object goes.
    void LoadedRewardThenEnableToButton(engine::Button* button);
    void ShowBanner();
    void HideBanner();
    void ToggleBanner(bool isShow);
    bool IsShowBanner() const;
    void IsShowBanner(bool value);
    bool SkipReward() const;
    void SkipReward(bool value);
    InterStateEvent& OnInterstitialState();
    BoolEvent& RewardedAdCallback();
    void ShowMediationDebugger();
    void LoadInterstitial();
    void LoadRewardedAd();
    void OnRetryInterstialLoad(int32_t retryCount);
    void OnRetryRewardedLoad(int32_t retryCount);

    // Service callbacks, on the main thread.
    void OnInterstitialLoadedEvent(const std::string& adUnitId);
    void OnInterstitialLoadFailedEvent(const std::string& adUnitId, const AdErrorInfo& error);
    void OnInterstitialDisplayFailedEvent(const std::string& adUnitId, const AdErrorInfo& error);
    void OnInterstitialHiddenEvent(const std::string& adUnitId);
    void OnRewardedAdLoadedEvent(const std::string& adUnitId);
    void OnRewardedAdLoadFailedEvent(const std::string& adUnitId, const AdErrorInfo& error);
    void OnRewardedAdDisplayFailedEvent(const std::string& adUnitId, const AdErrorInfo& error);
    void OnRewardedAdDisplayedEvent(const std::string& adUnitId);
    void OnRewardedAdClickedEvent(const std::string& adUnitId);
    void OnRewardedAdHiddenEvent(const std::string& adUnitId);
    void OnRewardedAdReceivedRewardEvent(const std::string& adUnitId, const AdReward& reward);

    /// Replaces the service (tests). Call before Initialize.
    void UseMediation(std::unique_ptr<IAdMediation> mediation);
    /// The service (created from the settings on first use).
    IAdMediation& mediation();
    AdModel& model();

    void Configure(engine::Settings& settings) override;

  protected:
    void OnDestroy() override;

  private:
    void OnSdkInitialized();
    void RegisterCallbacks();
    float GameTime() const;
    void Shutdown();

    AdModel* _model = nullptr;
    AdPresenter* _presenter = nullptr;
    std::unique_ptr<MainThreadHandoff> _handoff;
    std::unique_ptr<IAdMediation> _mediation;
    // One pending timer of each kind, ending with the controller. Each failure schedules one
    // retry, so a new timer only replaces one that has fired.
    engine::Subscription _delayedShow;
    engine::Subscription _interstitialRetry;
    engine::Subscription _rewardedRetry;
};

}  // namespace ThirdParty
