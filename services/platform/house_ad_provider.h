/// The desktop ad service: house ads. A load takes `loadDelaySeconds` of real time and fills with
/// probability `fillRate` (seeded, so runs repeat); a shown interstitial or rewarded ad is a
/// full-screen card with a tip about the game that the front end draws and the player closes.
/// Every callback comes from the provider's own thread.
///
/// Without a front end (headless runs, tests) a card closes itself after
/// `headlessCloseSeconds`; a rewarded card that closes grants its reward first.
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <string>

#include "services/platform/ad_mediation.h"
#include "services/platform/service_settings.h"
#include "services/platform/worker_thread.h"

namespace ThirdParty {

class HouseAdProvider : public IAdMediation {
  public:
    enum class CardKind { Interstitial, Rewarded };
    /// The card on screen.
    struct Card {
        CardKind kind = CardKind::Interstitial;
        std::string adUnitId;
        std::string tip;
    };
    struct Banner {
        std::string adUnitId;
        BannerPosition position = BannerPosition::BottomCenter;
        engine::Color background = engine::Color::black();
        bool created = false;
        bool visible = false;
    };

    explicit HouseAdProvider(AdSettings settings);
    ~HouseAdProvider() override;

    // --- for the front end (any thread) -------------------------------------------------
    /// The front end draws the cards from now on and closes them with CloseCard.
    void AttachFrontEnd(bool attached);
    std::optional<Card> card() const;
    Banner banner() const;
    /// The player closed the card on screen (no effect without one).
    void CloseCard();

    // --- IAdMediation ------------------------------------------------------------------
    void SetSdkInitializedCallback(std::function<void()> callback) override;
    void SetSdkKey(const std::string& key) override;
    void InitializeSdk() override;
    void SetInterstitialCallbacks(InterstitialCallbacks callbacks) override;
    void LoadInterstitial(const std::string& adUnitId) override;
    bool IsInterstitialReady(const std::string& adUnitId) override;
    void ShowInterstitial(const std::string& adUnitId) override;
    void SetRewardedCallbacks(RewardedCallbacks callbacks) override;
    void LoadRewardedAd(const std::string& adUnitId) override;
    bool IsRewardedAdReady(const std::string& adUnitId) override;
    void ShowRewardedAd(const std::string& adUnitId) override;
    void CreateBanner(const std::string& adUnitId, BannerPosition position) override;
    void SetBannerBackgroundColor(const std::string& adUnitId, engine::Color color) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;
    /// Logs the provider's state: fill rate, load delay and which units are ready.
    void ShowMediationDebugger() override;

  private:
    void Load(CardKind kind, const std::string& adUnitId);
    void Show(CardKind kind, const std::string& adUnitId);
    /// Worker side of a close; `generation` ignores a stale headless close.
    void Close(uint64_t generation);
    std::set<std::string>& ReadySet(CardKind kind) {
        return kind == CardKind::Interstitial ? _readyInterstitials : _readyRewarded;
    }

    AdSettings _settings;
    mutable std::mutex _mutex;
    std::mt19937 _random;
    std::function<void()> _onInitialized;
    InterstitialCallbacks _interstitial;
    RewardedCallbacks _rewarded;
    std::string _sdkKey;
    bool _initialized = false;
    bool _frontEnd = false;
    std::set<std::string> _readyInterstitials;
    std::set<std::string> _readyRewarded;
    std::optional<Card> _card;
    uint64_t _cardGeneration = 0;
    Banner _banner;
    // Last: the worker stops before the state it uses goes.
    WorkerThread _worker;
};

}  // namespace ThirdParty
