/*
 * Registers one instance in a static pointer during Awake, keeps its object across scene loads and
 * starts the services in two steps, Awake and Start. The other public methods forward to the
 * controllers. With a controller absent, commands do nothing and queries answer false or null, but
 * the event getters throw because they must return a reference.
 */
#include "services/manager/third_party_manager.h"

#include <locale>

#include "engine/core/engine.h"
#include "engine/core/errors.h"
#include "engine/core/registry.h"
#include "engine/core/settings.h"
#include "services/ads/ad_controller.h"
#include "services/analytics/attribution_controller.h"
#include "services/analytics/social_sdk_controller.h"
#include "services/notifications/local_push_notification_android.h"
#include "services/notifications/local_push_notification_ios.h"
#include "services/remote_config/remote_config_controller.h"

namespace ThirdParty {

INKFRONT_REGISTER_COMPONENT(ThirdPartyManager);

ThirdPartyManager* ThirdPartyManager::s_instance = nullptr;

// Repeats the clearing done in OnDestroy, so the static pointer cannot outlive the object
// whichever way it goes. The comparison keeps a discarded copy from unregistering the live
// manager.
ThirdPartyManager::~ThirdPartyManager() {
    if (s_instance == this) s_instance = nullptr;
}

void ThirdPartyManager::Configure(engine::Settings& settings) {
    _ads = settings.Ref<AdController>("ads");
    // The member's current value, initially true, is passed as the fallback, so services are on
    // unless the settings switch them off.
    _isAds = settings.Bool("isAds", _isAds);
    _attribution = settings.Ref<AttributionController>("attribution");
    _isAttribution = settings.Bool("isAttribution", _isAttribution);
    _social = settings.Ref<SocialSdkController>("social");
    _isSocial = settings.Bool("isSocial", _isSocial);
    _remoteConfig = settings.Ref<RemoteConfigController>("remoteConfig");
    _isRemoteConfig = settings.Bool("isRemoteConfig", _isRemoteConfig);
    _notificationIos = settings.Ref<LocalPushNotificationIos>("notificationIos");
    _notificationAndroid = settings.Ref<LocalPushNotificationAndroid>("notificationAndroid");
}

void ThirdPartyManager::Awake() {
    // Number and date texts follow one fixed culture, whatever the user's locale says.
    std::locale::global(std::locale::classic());
    // A second copy leaves before it touches the static pointer or the social SDK, so neither is
    // set up twice.
    if (s_instance && s_instance != this) {
        engine().Destroy(gameObject());
        return;
    }
    // Set before the social SDK starts, so Instance() already answers during that call.
    s_instance = this;
    engine().DontDestroyOnLoad(gameObject());
    if (_isSocial && _social) _social->Initialize();
    // This is what Notification() returns. It is null when the reference was not configured, so
    // callers must check it.
    _activeNotification = _notificationAndroid;
}

void ThirdPartyManager::Start() {
    if (s_instance != this) return;  // a copy on its way out starts nothing
    // A service needs both its switch and its reference to start. The switch governs only this
    // start: the forwarding methods below test the reference alone, so with isAds off
    // ShowInterstitial still reaches the ad controller.
    if (_isAds && _ads) _ads->Initialize();
    if (_isAttribution && _attribution) _attribution->Initialize();
    // The controller is told even when switched off, so that code waiting for the fetch to finish
    // is released.
    if (_remoteConfig) {
        if (_isRemoteConfig)
            _remoteConfig->Initialize();
        else
            _remoteConfig->DisableRemoteConfig();
    }
}

void ThirdPartyManager::OnDestroy() {
    if (s_instance == this) s_instance = nullptr;
}

void ThirdPartyManager::ShowInterstitial() {
    if (_ads) _ads->ShowInterstitialDelay(kInterstitialDelaySeconds);
}

void ThirdPartyManager::ShowRewardedAd() {
    if (_ads) _ads->ShowRewardedAd();
}

void ThirdPartyManager::LoadedRewardThenEnableToButton(engine::Button* button) {
    if (_ads) _ads->LoadedRewardThenEnableToButton(button);
}

void ThirdPartyManager::ShowMediationDebugger() {
    if (_ads) _ads->ShowMediationDebugger();
}

void ThirdPartyManager::FetchRemoteConfig() {
    if (_remoteConfig) _remoteConfig->FetchRemoteConfig();
}

bool ThirdPartyManager::IsShowBanner() const {
    return _ads && _ads->IsShowBanner();
}

void ThirdPartyManager::IsShowBanner(bool value) {
    if (_ads) _ads->IsShowBanner(value);
}

bool ThirdPartyManager::SkipReward() const {
    return _ads && _ads->SkipReward();
}

void ThirdPartyManager::SkipReward(bool value) {
    if (_ads) _ads->SkipReward(value);
}

// Throwing makes a missing controller visible at once, where a subscription to a dummy event would
// stay silent. Check ads() first if it may be absent.
InterStateEvent& ThirdPartyManager::OnInterstitialState() {
    if (!_ads) throw engine::GameError("ThirdPartyManager has no ad controller");
    return _ads->OnInterstitialState();
}

BoolEvent& ThirdPartyManager::RewardedAdCallback() {
    if (!_ads) throw engine::GameError("ThirdPartyManager has no ad controller");
    return _ads->RewardedAdCallback();
}

// False can mean a pending fetch or no remote configuration service at all.
bool ThirdPartyManager::IsFetchDone() const {
    return _remoteConfig && _remoteConfig->IsFetchDone();
}

BoolEvent& ThirdPartyManager::OnIsFetchDone() {
    if (!_remoteConfig) throw engine::GameError("ThirdPartyManager has no remote configuration");
    return _remoteConfig->OnIsFetchDone();
}

IAnalytics* ThirdPartyManager::analytics() const {
    return _remoteConfig ? &_remoteConfig->analytics() : nullptr;
}

}  // namespace ThirdParty
