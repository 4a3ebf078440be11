/*
 * Plays the part of an ad service with cards of its own. Load waits on the worker, then marks a
 * unit ready or reports a failure; Show uses up that ready mark and puts up the single card; Close
 * takes it down and reports the end. Settings, callbacks, ready sets, card and banner share
 * _mutex. Ad callbacks run on the worker with the mutex released, so they may call straight back
 * into the provider, for instance to load the next ad.
 */
#include "services/platform/house_ad_provider.h"

#include <chrono>

#include "engine/core/log.h"

namespace ThirdParty {

namespace {

// Goes through double because the clock's own duration may count whole ticks; 0.5 s keeps its
// fraction until the final cast.
WorkerThread::Clock::duration Seconds(float s) {
    return std::chrono::duration_cast<WorkerThread::Clock::duration>(
        std::chrono::duration<double>(s));
}

}  // namespace

// The seed drives both the fill rolls and the choice of tips, so the same seed and the same order
// of draws repeat a session.
HouseAdProvider::HouseAdProvider(AdSettings settings)
    : _settings(std::move(settings)), _random(_settings.seed) {}

HouseAdProvider::~HouseAdProvider() = default;

void HouseAdProvider::AttachFrontEnd(bool attached) {
    std::lock_guard lock(_mutex);
    _frontEnd = attached;
}

// Returns a copy, so the caller can draw it without the lock while the card closes.
std::optional<HouseAdProvider::Card> HouseAdProvider::card() const {
    std::lock_guard lock(_mutex);
    return _card;
}

HouseAdProvider::Banner HouseAdProvider::banner() const {
    std::lock_guard lock(_mutex);
    return _banner;
}

void HouseAdProvider::SetSdkInitializedCallback(std::function<void()> callback) {
    std::lock_guard lock(_mutex);
    _onInitialized = std::move(callback);
}

void HouseAdProvider::SetSdkKey(const std::string& key) {
    std::lock_guard lock(_mutex);
    _sdkKey = key;
}

void HouseAdProvider::InitializeSdk() {
    _worker.Post([this] {
        std::function<void()> callback;
        {
            std::lock_guard lock(_mutex);
            // Set before the callback runs, so loads requested from inside it find the service
            // started.
            _initialized = true;
            callback = _onInitialized;
        }
        if (callback) callback();
    });
}

void HouseAdProvider::SetInterstitialCallbacks(InterstitialCallbacks callbacks) {
    std::lock_guard lock(_mutex);
    _interstitial = std::move(callbacks);
}

void HouseAdProvider::SetRewardedCallbacks(RewardedCallbacks callbacks) {
    std::lock_guard lock(_mutex);
    _rewarded = std::move(callbacks);
}

void HouseAdProvider::LoadInterstitial(const std::string& adUnitId) {
    Load(CardKind::Interstitial, adUnitId);
}

void HouseAdProvider::LoadRewardedAd(const std::string& adUnitId) {
    Load(CardKind::Rewarded, adUnitId);
}

// Both ad kinds share this path. Callbacks and the started state are read when the delayed task
// runs, not when it is posted, so a load requested just before the start can still succeed.
void HouseAdProvider::Load(CardKind kind, const std::string& adUnitId) {
    _worker.Post(
        [this, kind, adUnitId] {
            std::function<void(const std::string&)> loaded;
            std::function<void(const std::string&, const AdErrorInfo&)> failed;
            AdErrorInfo error;
            bool filled = false;
            {
                std::lock_guard lock(_mutex);
                bool isInterstitial = kind == CardKind::Interstitial;
                loaded = isInterstitial ? _interstitial.onLoaded : _rewarded.onLoaded;
                failed = isInterstitial ? _interstitial.onLoadFailed : _rewarded.onLoadFailed;
                if (!_initialized) {
                    error = {AdErrorCode::AdLoadFailed, "the ad service is not started"};
                } else if (std::uniform_real_distribution<float>(0, 1)(_random) >=
                           _settings.fillRate) {
                    // The roll lies between 0 and 1. At a fill rate of 0.25 a roll of 0.2 fills
                    // and a roll of 0.25 does not; a rate of 0 fills nothing.
                    error = {AdErrorCode::NoFill, "no house ad to fill this load"};
                } else {
                    // The unit is marked ready before onLoaded is called, so a callback that shows
                    // the ad at once finds it.
                    ReadySet(kind).insert(adUnitId);
                    filled = true;
                }
            }
            if (filled) {
                if (loaded) loaded(adUnitId);
            } else if (failed) {
                failed(adUnitId, error);
            }
        },
        Seconds(_settings.loadDelaySeconds));
}

bool HouseAdProvider::IsInterstitialReady(const std::string& adUnitId) {
    std::lock_guard lock(_mutex);
    return _readyInterstitials.count(adUnitId) > 0;
}

bool HouseAdProvider::IsRewardedAdReady(const std::string& adUnitId) {
    std::lock_guard lock(_mutex);
    return _readyRewarded.count(adUnitId) > 0;
}

void HouseAdProvider::ShowInterstitial(const std::string& adUnitId) {
    Show(CardKind::Interstitial, adUnitId);
}

void HouseAdProvider::ShowRewardedAd(const std::string& adUnitId) {
    Show(CardKind::Rewarded, adUnitId);
}

// Decides under the lock and returns at once; the outcome reaches the callbacks through the
// worker, since calling them here would deadlock if they used the provider.
void HouseAdProvider::Show(CardKind kind, const std::string& adUnitId) {
    std::lock_guard lock(_mutex);
    bool isInterstitial = kind == CardKind::Interstitial;
    auto displayFailed = isInterstitial ? _interstitial.onDisplayFailed : _rewarded.onDisplayFailed;
    AdErrorInfo error;
    if (_card) {
        // Checked before the ready set, so a refused show does not use up the loaded ad.
        error = {AdErrorCode::FullscreenAdAlreadyShowing, "another card is on screen"};
    } else if (!ReadySet(kind).erase(adUnitId)) {
        error = {AdErrorCode::FullscreenAdNotReady, "no loaded ad for this unit"};
    } else {
        std::string tip;
        // The distribution needs a range of at least one entry: with no tips, size() - 1 would
        // wrap around. The card then has an empty tip.
        if (!_settings.tips.empty())
            tip = _settings.tips[std::uniform_int_distribution<size_t>(
                0, _settings.tips.size() - 1)(_random)];
        _card = Card{kind, adUnitId, tip};
        // Numbers each card so that a delayed close can tell which one it was meant for.
        uint64_t generation = ++_cardGeneration;
        if (!isInterstitial) {
            auto displayed = _rewarded.onDisplayed;
            _worker.Post([displayed, adUnitId] {
                if (displayed) displayed(adUnitId);
            });
        }
        // Without a front end nobody can press close, so the card closes itself after a delay. The
        // choice is made here: attaching a front end later does not call off a close already
        // posted.
        if (!_frontEnd)
            _worker.Post([this, generation] { Close(generation); },
                         Seconds(_settings.headlessCloseSeconds));
        return;
    }
    _worker.Post([displayFailed, adUnitId, error] {
        if (displayFailed) displayFailed(adUnitId, error);
    });
}

// Remembers the card on screen now and closes it on the worker. Two quick calls post the same
// number; the second finds that card gone and does nothing.
void HouseAdProvider::CloseCard() {
    uint64_t generation = 0;
    {
        std::lock_guard lock(_mutex);
        if (!_card) return;
        generation = _cardGeneration;
    }
    _worker.Post([this, generation] { Close(generation); });
}

void HouseAdProvider::Close(uint64_t generation) {
    std::optional<Card> closed;
    InterstitialCallbacks interstitial;
    RewardedCallbacks rewarded;
    {
        std::lock_guard lock(_mutex);
        // If card 7 is closed by hand and card 8 opens, the late automatic close for 7 stops here
        // instead of closing 8.
        if (!_card || generation != _cardGeneration) return;
        closed = std::move(_card);
        // Moving from an optional leaves it holding a moved-from value; without the reset, Show
        // would still see a card on screen.
        _card.reset();
        // The callbacks are copied while locked and called afterwards. The card is gone by then,
        // so onHidden may show another ad.
        interstitial = _interstitial;
        rewarded = _rewarded;
    }
    if (closed->kind == CardKind::Interstitial) {
        if (interstitial.onHidden) interstitial.onHidden(closed->adUnitId);
        return;
    }
    // A house card has nothing to skip: closing it counts as watched.
    if (rewarded.onReceivedReward) rewarded.onReceivedReward(closed->adUnitId, {"house", 1});
    // The reward comes before onHidden, so a listener that finishes up on hiding already has it.
    if (rewarded.onHidden) rewarded.onHidden(closed->adUnitId);
}

// There is one banner, so creating another unit takes its place; later calls with the old unit id
// are ignored. Visibility and colour carry over unchanged.
void HouseAdProvider::CreateBanner(const std::string& adUnitId, BannerPosition position) {
    std::lock_guard lock(_mutex);
    _banner.adUnitId = adUnitId;
    _banner.position = position;
    _banner.created = true;
}

void HouseAdProvider::SetBannerBackgroundColor(const std::string& adUnitId, engine::Color color) {
    std::lock_guard lock(_mutex);
    if (_banner.created && _banner.adUnitId == adUnitId) _banner.background = color;
}

void HouseAdProvider::ShowBanner(const std::string& adUnitId) {
    std::lock_guard lock(_mutex);
    if (_banner.created && _banner.adUnitId == adUnitId) _banner.visible = true;
}

void HouseAdProvider::HideBanner(const std::string& adUnitId) {
    std::lock_guard lock(_mutex);
    if (_banner.created && _banner.adUnitId == adUnitId) _banner.visible = false;
}

// Writes the current state to the log as one line, read under a single lock so that the figures
// belong together.
void HouseAdProvider::ShowMediationDebugger() {
    std::lock_guard lock(_mutex);
    engine::Log::Info("house ads: started " + std::string(_initialized ? "yes" : "no") +
                      ", fill rate " + std::to_string(_settings.fillRate) + ", load delay " +
                      std::to_string(_settings.loadDelaySeconds) + " s, ready interstitials " +
                      std::to_string(_readyInterstitials.size()) + ", ready rewarded " +
                      std::to_string(_readyRewarded.size()) + ", banner " +
                      (_banner.visible ? "shown" : "hidden"));
}

}  // namespace ThirdParty
