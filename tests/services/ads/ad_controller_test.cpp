// The ad controller over a scripted service whose callbacks come from other threads.
#include "services/ads/ad_controller.h"

#include <gtest/gtest.h>

#include <deque>
#include <thread>

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "services/ads/ad_model.h"
#include "services/ads/ad_presenter.h"
#include "services/config/config_data.h"
#include "services/support/service_fixture.h"

using namespace ThirdParty;

namespace {

/// Calls every callback from a fresh thread (joined before the call returns, so the answer is
/// queued for the main thread by then). Load outcomes come from a script: true fills.
class ScriptedMediation : public IAdMediation {
  public:
    // Kept outside the mediation, which the controller takes over, so the fixture can read the
    // calls directly. Load times are engine times, which lets the retry gaps be measured.
    struct Log {
        std::vector<double> interstitialLoads, rewardedLoads;  // engine time of each call
        int interstitialShows = 0, rewardedShows = 0;
        int bannerCreates = 0, bannerShows = 0, bannerHides = 0, debuggers = 0;
        std::string key;
    };
    ScriptedMediation(Log& log, engine::Engine& eng) : _log(log), _eng(eng) {}

    // The first loads start during Start, so a script meant for them has to be filled between
    // Create and Start.
    std::deque<bool> interstitialFills, rewardedFills;  // empty: fill
    // Public so that a test can fire the later events itself, such as a close or a display
    // failure; showing an ad here triggers none of them.
    InterstitialCallbacks inter;
    RewardedCallbacks rew;

    template <class F>
    static void FromThread(F f) {
        // Joining at once means the callback has finished when this returns, so callers can pass
        // lambdas that capture locals by reference.
        std::thread(f).join();
    }

    void SetSdkInitializedCallback(std::function<void()> cb) override { _initialized = cb; }
    void SetSdkKey(const std::string& key) override { _log.key = key; }
    // The initialised callback must have been set before this, because calling an empty
    // std::function throws, and an exception leaving a thread ends the program.
    void InitializeSdk() override { FromThread(_initialized); }
    void SetInterstitialCallbacks(InterstitialCallbacks c) override { inter = std::move(c); }
    void LoadInterstitial(const std::string& id) override {
        _log.interstitialLoads.push_back(_eng.time());
        // The outcome is drawn on the calling thread, and the readiness flag is set before the
        // answer goes out, so a ready query made after onLoaded already agrees with it.
        bool fill = Next(interstitialFills);
        _interstitialReady = fill;
        FromThread([&] {
            if (fill)
                inter.onLoaded(id);
            else
                inter.onLoadFailed(id, {AdErrorCode::NoFill, ""});
        });
    }
    bool IsInterstitialReady(const std::string&) override { return _interstitialReady; }
    void ShowInterstitial(const std::string&) override {
        ++_log.interstitialShows;
        // Showing uses up the ad, so the unit is not ready again until another load fills.
        _interstitialReady = false;
    }
    void SetRewardedCallbacks(RewardedCallbacks c) override { rew = std::move(c); }
    void LoadRewardedAd(const std::string& id) override {
        _log.rewardedLoads.push_back(_eng.time());
        bool fill = Next(rewardedFills);
        _rewardedReady = fill;
        FromThread([&] {
            if (fill)
                rew.onLoaded(id);
            else
                rew.onLoadFailed(id, {AdErrorCode::NoFill, ""});
        });
    }
    bool IsRewardedAdReady(const std::string&) override { return _rewardedReady; }
    void ShowRewardedAd(const std::string&) override {
        ++_log.rewardedShows;
        _rewardedReady = false;
    }
    void CreateBanner(const std::string&, BannerPosition) override { ++_log.bannerCreates; }
    void SetBannerBackgroundColor(const std::string&, engine::Color) override {}
    void ShowBanner(const std::string&) override { ++_log.bannerShows; }
    void HideBanner(const std::string&) override { ++_log.bannerHides; }
    void ShowMediationDebugger() override { ++_log.debuggers; }

  private:
    // Takes the next scripted outcome, or a fill once the script has run out. A script of one
    // false therefore fails the first load and fills the ones after it.
    static bool Next(std::deque<bool>& script) {
        if (script.empty()) return true;
        bool v = script.front();
        script.pop_front();
        return v;
    }
    Log& _log;
    engine::Engine& _eng;
    std::function<void()> _initialized;
    bool _interstitialReady = false, _rewardedReady = false;
};

// Puts the model, presenter and controller on one object and notes what listeners hear. Create
// builds without initialising and Start brings the service up, so a test can script loads in
// between or leave the ads switched off.
class AdControllerTest : public ::testing::Test {
  protected:
    void Create() {
        auto* obj = eng.CreateObject("Services");
        obj->AddComponent<ConfigData>();
        model = obj->AddComponent<AdModel>();
        obj->AddComponent<AdPresenter>();
        controller = obj->AddComponent<AdController>();
        auto owned = std::make_unique<ScriptedMediation>(calls, eng);
        // The raw pointer is taken before the move, since owned is empty afterwards.
        sdk = owned.get();
        controller->UseMediation(std::move(owned));
        model->OnInterstitialState.AddListener([this](InterstitialState s) {
            interstitialStates.push_back(s);
            // The flag can go from true to false but not back, so one notification on another
            // thread is enough to fail the later check.
            mainThreadOnly = mainThreadOnly && std::this_thread::get_id() == mainThread;
        });
        model->OnRewardedState.AddListener([this](RewardedState s) {
            rewardedStates.push_back(s);
            mainThreadOnly = mainThreadOnly && std::this_thread::get_id() == mainThread;
        });
        model->RewardedAdCallback.AddListener([this](bool r) { rewards.push_back(r); });
    }
    // Two ticks are needed because the initialised callback is itself queued: the loads begin when
    // it runs, and their answers are queued in turn.
    void Start() {
        controller->Initialize();
        eng.Tick();  // the initialised callback and the first loads' answers arrive
        eng.Tick();
    }

    // Members are built in order of declaration and destroyed in reverse, so the temporary assets
    // exist before the engine and outlive it.
    testsupport::TempAssets assets;
    engine::Engine eng{engine::EngineOptions{}};
    engine::LogCapture log;
    ScriptedMediation::Log calls;
    ScriptedMediation* sdk = nullptr;
    AdModel* model = nullptr;
    AdController* controller = nullptr;
    std::vector<InterstitialState> interstitialStates;
    std::vector<RewardedState> rewardedStates;
    std::vector<bool> rewards;
    bool mainThreadOnly = true;
    std::thread::id mainThread = std::this_thread::get_id();
};

// Checks the arithmetic of the interval rule alone, without an engine.
TEST(AdIntervalRuleTest, ElapsedMillisecondsOfTheExamples) {
    struct Row {
        float now, delay, last;
        int32_t elapsed;
        bool accepted;  // against the default interval of 15 s
    };
    // In single precision 110.2 - 100 falls just short of 10.2 (and 115.2 - 100 of 15.2).
    for (Row r :
         {Row{10.0f, 0.2f, 0, 10200, false}, Row{14.8f, 0.2f, 0, 15000, true},
          Row{110.0f, 0.2f, 100.0f, 10199, false}, Row{115.0f, 0.2f, 100.0f, 15199, true}}) {
        SCOPED_TRACE(r.now);
        // The result is now plus delay minus last, in milliseconds with the fraction cut off: 10.0
        // + 0.2 - 0 gives 10200. For 110.2 - 100 single precision gives about 10199.997, which
        // becomes 10199; rounding would have made it 10200.
        EXPECT_EQ(AdController::ElapsedMilliseconds(r.now, r.delay, r.last), r.elapsed);
        // The limit itself is accepted: 14.8 + 0.2 gives exactly 15000.
        EXPECT_EQ(r.elapsed >= 15 * 1000, r.accepted);
    }
}

TEST(AdIntervalRuleTest, BackOffDoublesUpToSixtyFourSeconds) {
    std::vector<float> delays;
    // Attempts count from 1, so the sixth gives 64 seconds and the later ones stay there.
    for (int n = 1; n <= 9; ++n) delays.push_back(AdController::RetryDelaySeconds(n));
    EXPECT_EQ(delays, (std::vector<float>{2, 4, 8, 16, 32, 64, 64, 64, 64}));
}

TEST_F(AdControllerTest, StartUpLoadsBothUnitsAndShowsTheBanner) {
    Create();
    Start();
    EXPECT_EQ(calls.interstitialLoads.size(), 1u);
    EXPECT_EQ(calls.rewardedLoads.size(), 1u);
    EXPECT_EQ(calls.bannerCreates, 1);
    EXPECT_EQ(calls.bannerShows, 1);
    EXPECT_TRUE(controller->IsShowBanner());
    EXPECT_EQ(model->interstitialState(), InterstitialState::Loaded);
    EXPECT_EQ(model->rewardedState(), RewardedState::Loaded);
    EXPECT_TRUE(mainThreadOnly);
    EXPECT_TRUE(log.Contains("Brio Interstitial Ad loaded"));
    EXPECT_TRUE(log.Contains("Brio Rewarded Ad loaded"));
}

TEST_F(AdControllerTest, TheBannerFollowsIsShowBanner) {
    Create();
    Start();
    controller->IsShowBanner(false);
    EXPECT_EQ(calls.bannerHides, 1);
    controller->IsShowBanner(true);
    // The first show came from starting up, so switching the banner on again makes it two.
    EXPECT_EQ(calls.bannerShows, 2);
}

// The accepted range is 0 to 86400 with both ends included. 86401 and 86400 check the upper edge,
// and -1 and 0 the lower.
TEST_F(AdControllerTest, AnIntervalOutOfRangeFallsBackToTheDefault) {
    Create();
    // Local mode makes the controller read the values that SetLocalValue stores below.
    ConfigData::Mode(ConfigMode::Local);
    struct Row {
        int32_t stored, inForce;
    };
    for (Row r : {Row{2147483647, 15}, Row{-1, 15}, Row{86401, 15}, Row{86400, 86400}, Row{0, 0},
                  Row{40, 40}}) {
        SCOPED_TRACE(r.stored);
        ConfigData::SetLocalValue(Config::AdInterval, r.stored);
        EXPECT_EQ(AdController::IntervalSeconds(), r.inForce);
        // The stored value is part of the searched text, so each row counts its own warning
        // although the log is shared: one when the default takes over, none otherwise.
        EXPECT_EQ(log.CountContaining(engine::LogLevel::Warning,
                                      "AdInterval " + std::to_string(r.stored) + " is not"),
                  r.stored != r.inForce ? 1 : 0);
    }
}

// With no ad shown yet the last time is 0, so the interval counts from the start of the engine.
TEST_F(AdControllerTest, TheFirstInterstitialWaitsForTheInterval) {
    Create();
    Start();
    servicetest::TickToTime(eng, 10.0);
    interstitialStates.clear();
    controller->ShowInterstitialDelay(0.2f);
    // The refusal comes within the call, before another tick: 10.0 + 0.2 is 10.2 seconds, short of
    // 15.
    EXPECT_EQ(interstitialStates, std::vector<InterstitialState>{InterstitialState::NotReady});
    EXPECT_TRUE(log.Contains("ShowInterstitialDelay - LastTimeShowAds: 10200 < AdInterval: 15000"));
    // Thirty frames go well past the 0.2 second delay and show that the refused request left
    // nothing scheduled.
    eng.Run(30);
    EXPECT_EQ(calls.interstitialShows, 0);

    servicetest::TickToTime(eng, 14.8);
    controller->ShowInterstitialDelay(0.2f);
    EXPECT_TRUE(log.Contains("ShowInterstitialDelay - delay: 0.2"));
    // At 60 frames a second 11 frames are about 0.183 seconds, just under the delay of 0.2; two
    // more make about 0.217 and the ad shows.
    eng.Run(11);
    EXPECT_EQ(calls.interstitialShows, 0);  // the delay is not over yet
    eng.Run(2);
    EXPECT_EQ(calls.interstitialShows, 1);
    EXPECT_TRUE(log.Contains(" >= AdInterval: 15000"));
    EXPECT_TRUE(log.Contains("Brio Interstitial Ad Showing"));
    // Game time is stopped for as long as the ad is up.
    EXPECT_EQ(eng.timeScale(), 0.0f);
}

TEST_F(AdControllerTest, TheIntervalCountsFromTheLastClose) {
    Create();
    Start();
    // 99.8 plus the delay of 0.2 puts the show at about 100, a round number for the sums that
    // follow.
    servicetest::TickToTime(eng, 99.8);
    controller->ShowInterstitialDelay(0.2f);
    servicetest::TickToTime(eng, 100.0);
    eng.Tick();
    ASSERT_EQ(calls.interstitialShows, 1);
    eng.Run(30);  // the card is up: game time stands still
    EXPECT_NEAR(eng.time(), 100.0, 0.02);
    // The close arrives from another thread and is queued, so time starts again at the next tick
    // and not here.
    ScriptedMediation::FromThread([&] { sdk->inter.onHidden("unit"); });
    eng.Tick();
    EXPECT_EQ(eng.timeScale(), 1.0f);
    eng.Tick();  // the reload's answer
    // Game time stood still during the ad, so the close carries nearly the same time as the show.
    EXPECT_NEAR(model->LastTimeShowAds(), 100.0f, 0.02f);
    EXPECT_EQ(model->interstitialState(), InterstitialState::Loaded);  // reloaded at once
    EXPECT_EQ(calls.interstitialLoads.size(), 2u);
    EXPECT_TRUE(log.Contains("Brio Interstitial dismissed"));

    // 110.0 + 0.2 - 100 is about 10.2 seconds and is refused; at 115.0 it is about 15.2 and goes
    // through.
    servicetest::TickToTime(eng, 110.0);
    interstitialStates.clear();
    controller->ShowInterstitialDelay(0.2f);
    EXPECT_EQ(interstitialStates, std::vector<InterstitialState>{InterstitialState::NotReady});
    servicetest::TickToTime(eng, 115.0);
    // The list still holds the earlier refusal. Cleared, it can show that this request was not
    // refused.
    interstitialStates.clear();
    controller->ShowInterstitialDelay(0.2f);
    EXPECT_TRUE(interstitialStates.empty());
    eng.Run(15);
    EXPECT_EQ(calls.interstitialShows, 2);
    EXPECT_TRUE(mainThreadOnly);
}

TEST_F(AdControllerTest, FailedLoadsRetryWithADoublingBackOff) {
    Create();
    // Eight failures are scripted; the ninth load finds the script empty and fills.
    sdk->interstitialFills.assign(8, false);
    std::vector<double> failures;
    // The listener also hears the count return to 0 after a fill, which is no failure and is left
    // out.
    model->OnInterstisialRetryAttempt.AddListener([&](int32_t n) {
        if (n > 0) failures.push_back(eng.time());
    });
    Start();
    while (calls.interstitialLoads.size() < 9) eng.Tick();
    ASSERT_EQ(failures.size(), 8u);
    std::vector<double> gaps;
    // Each gap runs from failure i to load i + 1, so it holds the waiting time alone and not the
    // time an answer takes to arrive.
    for (size_t i = 0; i + 1 < calls.interstitialLoads.size(); ++i)
        gaps.push_back(calls.interstitialLoads[i + 1] - failures[i]);
    std::vector<double> expected = {2, 4, 8, 16, 32, 64, 64, 64};
    // Waits end on whole frames, so up to one and a half frames of difference are allowed.
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(gaps[i], expected[i], 1.5 / 60) << "retry " << i + 1;
    // No fill is an ordinary answer: info, never an error.
    EXPECT_EQ(log.CountContaining(engine::LogLevel::Info,
                                  "Brio Interstitial failed to load with error code: NoFill"),
              8);
    EXPECT_EQ(log.CountContaining(engine::LogLevel::Error, "NoFill"), 0);
    // The ninth load fills: the count goes back to 0 and nothing more is scheduled.
    eng.Tick();
    EXPECT_EQ(model->interstisialRetryAttempt(), 0);
    EXPECT_EQ(model->interstitialState(), InterstitialState::Loaded);
    // Seventy seconds of frames exceed the longest wait of 64, so a retry still pending would have
    // come by now.
    for (int i = 0; i < 70 * 60; ++i) eng.Tick();
    EXPECT_EQ(calls.interstitialLoads.size(), 9u);
}

TEST_F(AdControllerTest, ADisplayFailureRestartsTimeAndReloads) {
    Create();
    Start();
    controller->ShowInterstitial();
    ASSERT_EQ(eng.timeScale(), 0.0f);
    // The failure comes after time was already stopped, so it has to undo that just as a close
    // does; otherwise the game would stay frozen.
    ScriptedMediation::FromThread([&] {
        sdk->inter.onDisplayFailed("unit", {AdErrorCode::FullscreenAdNotReady, ""});
    });
    eng.Tick();
    EXPECT_EQ(eng.timeScale(), 1.0f);
    // One load from starting up and one following the failure.
    EXPECT_EQ(calls.interstitialLoads.size(), 2u);
    EXPECT_TRUE(
        log.Contains("Brio Interstitial failed to display with error code: FullscreenAdNotReady"));
}

TEST_F(AdControllerTest, WithoutAReadyUnitTheInterstitialReportsNotReady) {
    Create();
    // The single failure leaves the unit empty, and the first retry is 2 seconds away, so the
    // request below finds nothing ready.
    sdk->interstitialFills.assign(1, false);
    Start();
    interstitialStates.clear();
    controller->ShowInterstitial();
    EXPECT_EQ(interstitialStates, std::vector<InterstitialState>{InterstitialState::NotReady});
    EXPECT_EQ(calls.interstitialShows, 0);
    EXPECT_EQ(eng.timeScale(), 1.0f);
    EXPECT_TRUE(log.Contains("Brio Interstitial Ad not ready"));
}

TEST_F(AdControllerTest, SwitchedOffAdsAnswerNotReadySoCallersGoOn) {
    Create();  // Initialize is never called
    // At 15.0 the interval rule is met, so the answer below comes from the delayed show and not
    // from the interval check.
    servicetest::TickToTime(eng, 15.0);
    controller->ShowInterstitialDelay(0.2f);
    EXPECT_TRUE(interstitialStates.empty());
    // Thirteen frames are about 0.217 seconds, past the delay.
    eng.Run(13);
    EXPECT_EQ(interstitialStates, std::vector<InterstitialState>{InterstitialState::NotReady});
    controller->ShowRewardedAd();
    // A rewarded request has no delay and is answered within the call, so a waiting caller is not
    // left hanging.
    EXPECT_EQ(rewards, std::vector<bool>{false});
    EXPECT_EQ(calls.interstitialLoads.size() + calls.rewardedLoads.size(), 0u);
}

TEST_F(AdControllerTest, SkipRewardGrantsAtOnceWithoutTheService) {
    Create();
    Start();
    controller->SkipReward(true);
    controller->ShowRewardedAd();
    EXPECT_EQ(rewards, std::vector<bool>{true});
    EXPECT_EQ(calls.rewardedShows, 0);
    // The one load is from starting up: a skipped ad does not use up the loaded one, so no reload
    // follows.
    EXPECT_EQ(calls.rewardedLoads.size(), 1u);
    EXPECT_EQ(eng.timeScale(), 1.0f);
    EXPECT_TRUE(log.Contains("Show Rewarded Ad debug mode."));
}

TEST_F(AdControllerTest, ARewardedAdRunsThroughItsStatesAndReloads) {
    Create();
    Start();
    auto* buttonObj = eng.CreateObject("Reward");
    auto* button = buttonObj->AddComponent<engine::Button>();
    // The reward was loaded during Start, so the button is enabled right away; after this it
    // follows the state of the ad.
    controller->LoadedRewardThenEnableToButton(button);
    EXPECT_TRUE(button->interactable());

    rewardedStates.clear();
    controller->ShowRewardedAd();
    EXPECT_EQ(calls.rewardedShows, 1);
    EXPECT_EQ(eng.timeScale(), 0.0f);
    ScriptedMediation::FromThread([&] {
        sdk->rew.onDisplayed("unit");
        sdk->rew.onClicked("unit");
    });
    eng.Tick();
    EXPECT_FALSE(button->interactable());
    ScriptedMediation::FromThread([&] {
        sdk->rew.onHidden("unit");  // this service closes before it rewards
        sdk->rew.onReceivedReward("unit", {"coin", 1});
    });
    eng.Tick();
    // The dismissal comes before the reward, and the reward must still be granted, once.
    EXPECT_EQ(rewardedStates,
              (std::vector<RewardedState>{RewardedState::AdDisplayed, RewardedState::AdClicked,
                                          RewardedState::AdDismissed, RewardedState::AdRecived}));
    EXPECT_EQ(rewards, std::vector<bool>{true});
    EXPECT_EQ(eng.timeScale(), 1.0f);
    EXPECT_EQ(calls.rewardedLoads.size(), 2u);  // reloaded on the dismissal
    // The reload has been asked for, but its answer is still queued, so the button stays disabled
    // for one more tick.
    EXPECT_FALSE(button->interactable());
    eng.Tick();  // the reload's answer
    EXPECT_EQ(rewardedStates.back(), RewardedState::Loaded);
    EXPECT_TRUE(button->interactable());
    EXPECT_TRUE(mainThreadOnly);
}

TEST_F(AdControllerTest, ARewardedRequestWithoutAReadyAdLoadsAndReportsFalse) {
    Create();
    sdk->rewardedFills.assign(1, false);
    Start();
    controller->ShowRewardedAd();
    // The caller gets false at once, even though the load started by the same request fills: that
    // ad serves a later request.
    EXPECT_EQ(rewards, std::vector<bool>{false});
    EXPECT_EQ(calls.rewardedShows, 0);
    EXPECT_EQ(calls.rewardedLoads.size(), 2u);
}

}  // namespace
