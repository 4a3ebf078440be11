/*
 * Runs interstitial, rewarded and banner ads between the game and an ad service, with AdModel
 * holding the state both sides see. Initialize starts the service; its answer leads to
 * OnSdkInitialized, which installs the ad callbacks and requests the first ads and the banner.
 * Service events are posted through the hand-off to the main thread, where the On...Event handlers
 * update the model. Showing a full-screen ad sets the time scale to 0, and the hidden or
 * display-failed handler sets it back to 1.
 */
#include "services/ads/ad_controller.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/settings.h"
#include "engine/math/math.h"
#include "engine/reactive/timer.h"
#include "engine/ui/button.h"
#include "services/ads/ad_model.h"
#include "services/ads/ad_presenter.h"
#include "services/config/config_data.h"
#include "services/config/default_value_attribute.h"
#include "services/platform/house_ad_provider.h"
#include "services/platform/service_settings.h"

namespace ThirdParty {

INKFRONT_REGISTER_COMPONENT(AdController);

// The delay doubles with each attempt: 0 waits 1 second, 3 waits 8 if the cap allows it. A
// negative count is treated as 0, and the clamp keeps both the shift and the longest wait bounded.
float AdController::RetryDelaySeconds(int32_t retryCount) {
    int32_t exponent = std::clamp(retryCount, 0, kMaxRetryExponent);
    return static_cast<float>(1 << exponent);
}

int32_t AdController::ElapsedMilliseconds(float gameTime, float delaySeconds,
                                          float lastTimeShowAds) {
    // Measures up to the moment the delay will have run out, not up to now: game time 50, delay 2
    // and last ad at 30 give 22000.
    float elapsed = (gameTime + delaySeconds - lastTimeShowAds) * 1000.0f;
    // Converting an out-of-range float to an integer directly is undefined, so the result
    // saturates.
    return engine::Mathf::SaturatingToInt(elapsed);
}

// Shutdown may already have run from OnDestroy, so each of its steps has to bear being repeated.
AdController::~AdController() {
    Shutdown();
}

void AdController::Configure(engine::Settings& settings) {
    _model = settings.Ref<AdModel>("model");
    _presenter = settings.Ref<AdPresenter>("presenter");
}

void AdController::OnDestroy() {
    Shutdown();
}

void AdController::Shutdown() {
    // Timers go before the service: their callbacks use this object and reach mediation(), which
    // would build a new provider once the old one is gone.
    _delayedShow.Dispose();
    _interstitialRetry.Dispose();
    _rewardedRetry.Dispose();
    // The service's thread stops first, so nothing posts after the hand-off is revoked.
    _mediation.reset();
    if (_handoff) _handoff->Revoke();
}

// Looks for the AdModel on the same object when Configure left none, and keeps the pointer for
// later calls. Throws when there is no model at all.
AdModel& AdController::model() {
    if (!_model) _model = GetComponent<AdModel>();
    if (!_model) throw engine::GameError("AdController needs an AdModel");
    return *_model;
}

// Call this before Initialize. The callbacks are set on the service in use at that time, so one
// swapped in later would have none of them.
void AdController::UseMediation(std::unique_ptr<IAdMediation> mediation) {
    _mediation = std::move(mediation);
}

IAdMediation& AdController::mediation() {
    if (!_mediation)
        _mediation =
            std::make_unique<HouseAdProvider>(LoadServiceSettings(engine().resources()).ads);
    // Created apart from the provider, so a service given through UseMediation gets a hand-off as
    // well.
    if (!_handoff) _handoff = std::make_unique<MainThreadHandoff>(engine().mainThread());
    return *_mediation;
}

float AdController::GameTime() const {
    return static_cast<float>(engine().time());
}

// --- start-up ------------------------------------------------------------------------------

void AdController::Initialize() {
    // Has to come first, since this call also creates the hand-off read on the next line.
    IAdMediation& sdk = mediation();
    MainThreadHandoff* handoff = _handoff.get();
    // Installed before InitializeSdk so that an early answer is not lost. The callback holds a
    // plain pointer to the hand-off, which must therefore outlive the service; Shutdown keeps to
    // that by destroying the service first.
    sdk.SetSdkInitializedCallback(
        [this, handoff] { handoff->Post([this] { OnSdkInitialized(); }); });
    sdk.SetSdkKey(model().Config().key);
    sdk.InitializeSdk();
    if (!_presenter) _presenter = GetComponent<AdPresenter>();
    if (!_presenter) throw engine::GameError("AdController needs an AdPresenter");
    _presenter->Init();
    // Means that this method ran through, not that the service has finished starting. While the
    // flag is unset, show requests are answered at once without an ad.
    model().IsInitialized(true);
}

void AdController::RegisterCallbacks() {
    // Relies on Initialize having called mediation(), which made the hand-off; nothing here
    // creates it.
    MainThreadHandoff* h = _handoff.get();
    InterstitialCallbacks inter;
    // Every callback below copies its arguments into the posted closure, because the handler may
    // run after the service's call has returned and its references are gone.
    inter.onLoaded = [this, h](const std::string& id) {
        h->Post([this, id] { OnInterstitialLoadedEvent(id); });
    };
    inter.onLoadFailed = [this, h](const std::string& id, const AdErrorInfo& e) {
        h->Post([this, id, e] { OnInterstitialLoadFailedEvent(id, e); });
    };
    inter.onDisplayFailed = [this, h](const std::string& id, const AdErrorInfo& e) {
        h->Post([this, id, e] { OnInterstitialDisplayFailedEvent(id, e); });
    };
    inter.onHidden = [this, h](const std::string& id) {
        h->Post([this, id] { OnInterstitialHiddenEvent(id); });
    };
    mediation().SetInterstitialCallbacks(std::move(inter));

    RewardedCallbacks rew;
    rew.onLoaded = [this, h](const std::string& id) {
        h->Post([this, id] { OnRewardedAdLoadedEvent(id); });
    };
    rew.onLoadFailed = [this, h](const std::string& id, const AdErrorInfo& e) {
        h->Post([this, id, e] { OnRewardedAdLoadFailedEvent(id, e); });
    };
    rew.onDisplayFailed = [this, h](const std::string& id, const AdErrorInfo& e) {
        h->Post([this, id, e] { OnRewardedAdDisplayFailedEvent(id, e); });
    };
    rew.onDisplayed = [this, h](const std::string& id) {
        h->Post([this, id] { OnRewardedAdDisplayedEvent(id); });
    };
    rew.onClicked = [this, h](const std::string& id) {
        h->Post([this, id] { OnRewardedAdClickedEvent(id); });
    };
    rew.onHidden = [this, h](const std::string& id) {
        h->Post([this, id] { OnRewardedAdHiddenEvent(id); });
    };
    rew.onReceivedReward = [this, h](const std::string& id, const AdReward& r) {
        h->Post([this, id, r] { OnRewardedAdReceivedRewardEvent(id, r); });
    };
    mediation().SetRewardedCallbacks(std::move(rew));
}

void AdController::OnSdkInitialized() {
    // Callbacks are in place before the first loads, so that even an immediate answer finds its
    // handler.
    RegisterCallbacks();
    LoadInterstitial();
    LoadRewardedAd();
    if (model().IsInitialized()) {
        auto platform = engine().application().platform();
        const AdConfig& config = model().Config();
        mediation().CreateBanner(config.BannerAdUnitId(platform),
                                 config.BannerPositionOf(platform));
        mediation().SetBannerBackgroundColor(config.BannerAdUnitId(platform),
                                             config.BannerBackgroundColor(platform));
    }
    // Set after the creation above, so code that reacts to the flag by calling ShowBanner names a
    // banner already requested.
    model().isShowBanner(true);
}

// --- interstitial --------------------------------------------------------------------------

int32_t AdController::IntervalSeconds() {
    const int32_t seconds = ConfigData::GetValue<int>(Config::AdInterval);
    // Both ends are valid: 0 removes the wait between ads, while a negative value takes the
    // fallback below.
    if (seconds >= 0 && seconds <= kMaxAdIntervalSeconds) return seconds;
    // A remote value this large would overflow in milliseconds; take the built-in one.
    const int32_t fallback = GetDefaultValue<int32_t>(Config::AdInterval);
    engine::Log::Warning(fmt::format("AdInterval {} is not from 0 to {} seconds; using {}", seconds,
                                     kMaxAdIntervalSeconds, fallback));
    return fallback;
}

void AdController::ShowInterstitialDelay(float seconds) {
    int32_t interval = IntervalSeconds() * 1000;
    // The interval is judged once, here, for the time the ad would appear; the timer does not
    // check again. With an interval of 30 seconds, the last ad at 100 and a delay of 2, a call at
    // 125 gives 27000 and is refused, while one at 128 gives 30000 and passes.
    int32_t elapsed = ElapsedMilliseconds(GameTime(), seconds, model().LastTimeShowAds());
    if (elapsed < interval) {
        // A refusal is answered through the state as well, so a caller waiting for one can go on.
        // No timer is started.
        model().interstitialState(InterstitialState::NotReady);
        engine::Log::Info(fmt::format(
            "ShowInterstitialDelay - LastTimeShowAds: {} < AdInterval: {}", elapsed, interval));
        return;
    }
    engine::Log::Info(fmt::format("ShowInterstitialDelay - delay: {}", seconds));
    // Kept in a member so that Shutdown can cancel a show still waiting.
    _delayedShow = engine::Observable::Timer(seconds).Subscribe(engine(), [this, elapsed,
                                                                           interval] {
        engine::Log::Info(fmt::format("LastTimeShowAds: {} >= AdInterval: {}", elapsed, interval));
        ShowInterstitial();
    });
}

void AdController::ShowInterstitial() {
    if (!model().IsInitialized()) {
        // Ads are switched off: answer at once, so that a caller waiting for a state goes on.
        model().interstitialState(InterstitialState::NotReady);
        return;
    }
    auto platform = engine().application().platform();
    const std::string& unit = model().Config().InterstitialAdUnitId(platform);
    if (mediation().IsInterstitialReady(unit)) {
        // Frozen before the service is asked, so that the 1 set by the hidden or display-failed
        // handler comes after this 0 and not before it.
        engine().timeScale(0);
        engine::Log::Info("Brio Interstitial Ad Showing");
        mediation().ShowInterstitial(unit);
    } else {
        engine::Log::Info("Brio Interstitial Ad not ready");
        // The time scale stays untouched on this path, as no hidden event would follow to restore
        // it.
        model().interstitialState(InterstitialState::NotReady);
    }
}

void AdController::LoadInterstitial() {
    auto platform = engine().application().platform();
    mediation().LoadInterstitial(model().Config().InterstitialAdUnitId(platform));
}

// The load-failed handler just raises the attempt count in the model; this method turns such a
// count into a delayed load.
void AdController::OnRetryInterstialLoad(int32_t retryCount) {
    _interstitialRetry =
        engine::Observable::Timer(RetryDelaySeconds(retryCount)).Subscribe(engine(), [this] {
            LoadInterstitial();
        });
}

void AdController::OnInterstitialLoadedEvent(const std::string&) {
    engine::Log::Info("Brio Interstitial Ad loaded");
    model().interstisialRetryAttempt(0);
    model().interstitialState(InterstitialState::Loaded);
}

void AdController::OnInterstitialLoadFailedEvent(const std::string&, const AdErrorInfo& error) {
    // An empty house-ad inventory is an ordinary answer, not a fault.
    engine::Log::Write(
        error.code == AdErrorCode::NoFill ? engine::LogLevel::Info : engine::LogLevel::Error,
        "Brio Interstitial failed to load with error code: " +
            std::string(AdErrorCodeName(error.code)));
    model().interstitialState(InterstitialState::LoadFailed);
    // The first failure after a successful load stores 1, for which RetryDelaySeconds gives 2
    // seconds, cap permitting.
    model().interstisialRetryAttempt(model().interstisialRetryAttempt() + 1);
}

void AdController::OnInterstitialDisplayFailedEvent(const std::string&, const AdErrorInfo& error) {
    engine::Log::Error("Brio Interstitial failed to display with error code: " +
                       std::string(AdErrorCodeName(error.code)));
    // Ends the freeze begun in ShowInterstitial. LastTimeShowAds is left alone, so an ad that
    // failed to appear does not restart the interval.
    engine().timeScale(1);
    model().interstitialState(InterstitialState::FailedToDisplay);
}

void AdController::OnInterstitialHiddenEvent(const std::string&) {
    engine::Log::Info("Brio Interstitial dismissed");
    // The interval counts from the closing of the ad, not from its opening. The time stamp and the
    // time scale are set before the state, so whoever reacts to Hidden finds the game running and
    // the new interval begun.
    model().LastTimeShowAds(GameTime());
    engine().timeScale(1);
    model().interstitialState(InterstitialState::Hidden);
}

// --- rewarded ------------------------------------------------------------------------------

void AdController::ShowRewardedAd() {
    // Tested before the ads-off case, so the reward is granted in this mode even when Initialize
    // never ran.
    if (model().SkipReward()) {
        engine::Log::Info("Show Rewarded Ad debug mode.");
        model().ShowRewardedAd(true);
        return;
    }
    if (!model().IsInitialized()) {
        // Ads are switched off: no ad can be shown.
        model().ShowRewardedAd(false);
        return;
    }
    auto platform = engine().application().platform();
    const std::string& unit = model().Config().RewardedAdUnitId(platform);
    if (mediation().IsRewardedAdReady(unit)) {
        // No answer is given on this path yet: it comes from the reward handler as true or from
        // the display-failed handler as false.
        engine().timeScale(0);
        mediation().ShowRewardedAd(unit);
    } else {
        // Asks for an ad for a later attempt and answers false now instead of waiting for the
        // load.
        mediation().LoadRewardedAd(unit);
        model().ShowRewardedAd(false);
    }
}

void AdController::LoadRewardedAd() {
    auto platform = engine().application().platform();
    mediation().LoadRewardedAd(model().Config().RewardedAdUnitId(platform));
}

void AdController::OnRetryRewardedLoad(int32_t retryCount) {
    _rewardedRetry =
        engine::Observable::Timer(RetryDelaySeconds(retryCount)).Subscribe(engine(), [this] {
            LoadRewardedAd();
        });
}

void AdController::LoadedRewardThenEnableToButton(engine::Button* button) {
    if (!button) return;
    // Sets the button from the present state, so it is right before any change is reported. It is
    // enabled in Loaded alone and goes grey as soon as the ad moves on to another state.
    button->interactable(model().rewardedState() == RewardedState::Loaded);
    engine::Subscription follow = model().OnRewardedState.Subscribe(
        [button](RewardedState s) { button->interactable(s == RewardedState::Loaded); });
    // The callback holds a plain button pointer, so the subscription is tied to the button's
    // lifetime, not to the controller's.
    follow.AddTo(button);
}

void AdController::OnRewardedAdLoadedEvent(const std::string&) {
    engine::Log::Info("Brio Rewarded Ad loaded");
    model().rewardedRetryAttempt(0);
    model().rewardedState(RewardedState::Loaded);
}

void AdController::OnRewardedAdLoadFailedEvent(const std::string&, const AdErrorInfo& error) {
    engine::Log::Info("Brio Rewarded Ad failed to load with error code: " +
                      std::string(AdErrorCodeName(error.code)));
    model().rewardedState(RewardedState::LoadFailed);
    // Raised after the state, as for interstitials; a successful load puts the count back to 0.
    model().rewardedRetryAttempt(model().rewardedRetryAttempt() + 1);
}

void AdController::OnRewardedAdDisplayFailedEvent(const std::string&, const AdErrorInfo& error) {
    engine::Log::Info("Brio Rewarded Ad failed to display with error code: " +
                      std::string(AdErrorCodeName(error.code)));
    // The game runs again before the caller hears that no reward came.
    engine().timeScale(1);
    model().rewardedState(RewardedState::FailedToDisplay);
    model().ShowRewardedAd(false);
}

void AdController::OnRewardedAdDisplayedEvent(const std::string&) {
    engine::Log::Info("Brio Rewarded Ad displayed");
    // Records the state and leaves the game frozen; time starts again when the ad is hidden.
    model().rewardedState(RewardedState::AdDisplayed);
}

void AdController::OnRewardedAdClickedEvent(const std::string&) {
    engine::Log::Info("Brio Rewarded Ad clicked");
    model().rewardedState(RewardedState::AdClicked);
}

// Closing the ad restarts the game but grants nothing: the reward is reported by its own event,
// handled below.
void AdController::OnRewardedAdHiddenEvent(const std::string&) {
    engine::Log::Info("Brio Rewarded Ad dismissed");
    model().rewardedState(RewardedState::AdDismissed);
    engine().timeScale(1);
}

void AdController::OnRewardedAdReceivedRewardEvent(const std::string&, const AdReward&) {
    engine::Log::Info("Brio Rewarded Ad received reward");
    model().rewardedState(RewardedState::AdRecived);
    // Gives the caller its true answer without touching the time scale, which is the hidden
    // handler's task.
    model().ShowRewardedAd(true);
}

// --- banner and pass-throughs --------------------------------------------------------------

void AdController::ShowBanner() {
    // Must be the same unit identifier that OnSdkInitialized created the banner with, hence the
    // same platform lookup.
    mediation().ShowBanner(model().Config().BannerAdUnitId(engine().application().platform()));
}

void AdController::HideBanner() {
    mediation().HideBanner(model().Config().BannerAdUnitId(engine().application().platform()));
}

void AdController::ToggleBanner(bool isShow) {
    if (isShow)
        ShowBanner();
    else
        HideBanner();
}

bool AdController::IsShowBanner() const {
    // Avoids model(), which would store the pointer and throw when there is no AdModel; a missing
    // model simply reads as false.
    const AdModel* m = _model ? _model : GetComponent<AdModel>();
    return m && m->isShowBanner();
}

void AdController::IsShowBanner(bool value) {
    // Unlike the getter, writing goes through model() and so throws without an AdModel.
    model().isShowBanner(value);
}

bool AdController::SkipReward() const {
    const AdModel* m = _model ? _model : GetComponent<AdModel>();
    return m && m->SkipReward();
}

void AdController::SkipReward(bool value) {
    model().SkipReward(value);
}

// Hands out the model's own event, so the reference is good only as long as that AdModel lives.
InterStateEvent& AdController::OnInterstitialState() {
    return model().OnInterstitialState;
}

BoolEvent& AdController::RewardedAdCallback() {
    return model().RewardedAdCallback;
}

void AdController::ShowMediationDebugger() {
    // Called before Initialize, this builds the default provider if none was given.
    mediation().ShowMediationDebugger();
}

}  // namespace ThirdParty
