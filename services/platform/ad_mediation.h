/// The ad-mediation service, as the ad controller sees it: start with a key, interstitial and
/// rewarded units (load, ready, show, callbacks), a banner, and the mediation test screen.
/// Callbacks may arrive on any thread; the caller hands them to the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/math/math.h"

namespace ThirdParty {

enum class AdErrorCode : int32_t {
    Unspecified,
    NoFill,
    AdLoadFailed,
    NetworkError,
    NetworkTimeout,
    NoNetwork,
    FullscreenAdAlreadyShowing,
    FullscreenAdNotReady,
};
std::string_view AdErrorCodeName(AdErrorCode code);

struct AdErrorInfo {
    AdErrorCode code = AdErrorCode::Unspecified;
    std::string message;
};

struct AdReward {
    std::string label;
    int32_t amount = 0;
};

/// The service's nine banner positions.
enum class BannerPosition : int32_t {
    TopLeft,
    TopCenter,
    TopRight,
    Centered,
    CenterLeft,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
};

struct InterstitialCallbacks {
    std::function<void(const std::string& adUnitId)> onLoaded;
    std::function<void(const std::string& adUnitId, const AdErrorInfo&)> onLoadFailed;
    std::function<void(const std::string& adUnitId, const AdErrorInfo&)> onDisplayFailed;
    std::function<void(const std::string& adUnitId)> onHidden;
};

struct RewardedCallbacks {
    std::function<void(const std::string& adUnitId)> onLoaded;
    std::function<void(const std::string& adUnitId, const AdErrorInfo&)> onLoadFailed;
    std::function<void(const std::string& adUnitId, const AdErrorInfo&)> onDisplayFailed;
    std::function<void(const std::string& adUnitId)> onDisplayed;
    std::function<void(const std::string& adUnitId)> onClicked;
    std::function<void(const std::string& adUnitId)> onHidden;
    std::function<void(const std::string& adUnitId, const AdReward&)> onReceivedReward;
};

class IAdMediation {
  public:
    virtual ~IAdMediation() = default;

    virtual void SetSdkInitializedCallback(std::function<void()> callback) = 0;
    virtual void SetSdkKey(const std::string& key) = 0;
    /// Starts the service (no list of ad units); the initialised callback follows.
    virtual void InitializeSdk() = 0;

    virtual void SetInterstitialCallbacks(InterstitialCallbacks callbacks) = 0;
    virtual void LoadInterstitial(const std::string& adUnitId) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnitId) = 0;
    virtual void ShowInterstitial(const std::string& adUnitId) = 0;

    virtual void SetRewardedCallbacks(RewardedCallbacks callbacks) = 0;
    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnitId) = 0;
    virtual void ShowRewardedAd(const std::string& adUnitId) = 0;

    virtual void CreateBanner(const std::string& adUnitId, BannerPosition position) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnitId, engine::Color color) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;

    virtual void ShowMediationDebugger() = 0;
};

}  // namespace ThirdParty
