/// The persistent service object's manager: exactly one lives for the whole run (kept across
/// scene loads; a later copy destroys itself during creation), it starts each service by its
/// switch, and it is the single entry point through which the game reaches the services.
///
/// Start order: the social SDK during creation; then, before the first frame, ads,
/// attribution and remote configuration (or, when that is switched off, the fetch is marked
/// done at once). Main thread.
#pragma once

#include "engine/core/object.h"
#include "services/events.h"

namespace engine {
class Button;
}

namespace ThirdParty {

class AdController;
class AttributionController;
class SocialSdkController;
class RemoteConfigController;
class LocalPushNotificationBase;
class LocalPushNotificationIos;
class LocalPushNotificationAndroid;
class IAnalytics;

class ThirdPartyManager : public engine::Component {
    INKFRONT_COMPONENT(ThirdPartyManager)
  public:
    /// The delay before an accepted interstitial shows.
    static constexpr float kInterstitialDelaySeconds = 0.2f;

    ~ThirdPartyManager() override;

    /// The registered manager; null before the service object exists.
    static ThirdPartyManager* Instance() { return s_instance; }

    /// Settings: "ads", "attribution", "social", "remoteConfig", "notificationIos",
    /// "notificationAndroid" (component references) and the switches "isAds",
    /// "isAttribution", "isSocial", "isRemoteConfig".
    void Configure(engine::Settings& settings) override;

    /// The interval rule, then the interstitial after 0.2 s; the state comes on
    /// OnInterstitialState.
    void ShowInterstitial();
    void ShowRewardedAd();
    void LoadedRewardThenEnableToButton(engine::Button* button);
    void ShowMediationDebugger();
    void FetchRemoteConfig();

    bool IsShowBanner() const;
    void IsShowBanner(bool value);
    bool SkipReward() const;
    void SkipReward(bool value);
    InterStateEvent& OnInterstitialState();
    BoolEvent& RewardedAdCallback();
    bool IsFetchDone() const;
    BoolEvent& OnIsFetchDone();
    LocalPushNotificationBase* Notification() const { return _activeNotification; }

    AdController* ads() const { return _ads; }
    RemoteConfigController* remoteConfig() const { return _remoteConfig; }
    AttributionController* attribution() const { return _attribution; }
    SocialSdkController* social() const { return _social; }
    /// The analytics side of the remote-configuration service; null without that service.
    IAnalytics* analytics() const;

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    static ThirdPartyManager* s_instance;

    AdController* _ads = nullptr;
    bool _isAds = true;
    AttributionController* _attribution = nullptr;
    bool _isAttribution = true;
    SocialSdkController* _social = nullptr;
    bool _isSocial = true;
    RemoteConfigController* _remoteConfig = nullptr;
    bool _isRemoteConfig = true;
    LocalPushNotificationIos* _notificationIos = nullptr;
    LocalPushNotificationAndroid* _notificationAndroid = nullptr;
    LocalPushNotificationBase* _activeNotification = nullptr;
};

}  // namespace ThirdParty
