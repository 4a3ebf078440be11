// The desktop house-ad service on its own thread, and through the ad controller.
#include "services/platform/house_ad_provider.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/core/log.h"
#include "services/ads/ad_controller.h"
#include "services/ads/ad_model.h"
#include "services/ads/ad_presenter.h"
#include "services/config/config_data.h"
#include "services/support/service_fixture.h"

using namespace ThirdParty;

namespace {

/// Collects callbacks from the provider's thread.
struct Inbox {
    // Guards events and offMainThread, which Add changes from whichever thread a callback arrives
    // on.
    std::mutex m;
    std::condition_variable cv;
    std::vector<std::string> events;
    // Starts true and is and-ed with each event, so a single callback on the main thread turns it
    // false for good.
    bool offMainThread = true;
    // Taken when the Inbox is built, so it has to be built on the test's own thread.
    std::thread::id mainThread = std::this_thread::get_id();

    void Add(std::string e) {
        std::lock_guard lock(m);
        offMainThread = offMainThread && std::this_thread::get_id() != mainThread;
        events.push_back(std::move(e));
        cv.notify_all();
    }
    // Waits for a total, not for new arrivals, so later waits in a test ask for larger numbers: 2,
    // then 3. Events that are already there count at once, as the condition is checked before
    // sleeping. After five seconds it gives up and returns false.
    bool WaitFor(size_t count) {
        std::unique_lock lock(m);
        return cv.wait_for(lock, std::chrono::seconds(5), [&] { return events.size() >= count; });
    }
};

// Loading and closing by itself take a hundredth of a second each, to keep the tests short. A fill
// rate of 1 lets loads succeed and 0 makes them fail; with a single tip, the card's text is known
// in advance.
AdSettings Quick(float fillRate) {
    AdSettings s;
    s.loadDelaySeconds = 0.01f;
    s.fillRate = fillRate;
    s.headlessCloseSeconds = 0.01f;
    s.tips = {"Cut the enemy's path before it reaches you."};
    return s;
}

// Turns callbacks into short texts, so that a test can compare a whole round as one list. An
// interstitial leaves no line when it is displayed, unlike a rewarded ad. It is called before
// InitializeSdk so that "started" is recorded too.
void Wire(HouseAdProvider& ads, Inbox& inbox) {
    InterstitialCallbacks inter;
    inter.onLoaded = [&](const std::string& id) { inbox.Add("loaded " + id); };
    inter.onLoadFailed = [&](const std::string&, const AdErrorInfo& e) {
        inbox.Add("failed " + std::string(AdErrorCodeName(e.code)));
    };
    inter.onDisplayFailed = [&](const std::string&, const AdErrorInfo& e) {
        inbox.Add("display failed " + std::string(AdErrorCodeName(e.code)));
    };
    inter.onHidden = [&](const std::string& id) { inbox.Add("hidden " + id); };
    ads.SetInterstitialCallbacks(inter);
    RewardedCallbacks rew;
    rew.onLoaded = [&](const std::string& id) { inbox.Add("loaded " + id); };
    rew.onDisplayed = [&](const std::string& id) { inbox.Add("displayed " + id); };
    rew.onReceivedReward = [&](const std::string& id, const AdReward&) {
        inbox.Add("reward " + id);
    };
    rew.onHidden = [&](const std::string& id) { inbox.Add("hidden " + id); };
    ads.SetRewardedCallbacks(rew);
    ads.SetSdkInitializedCallback([&] { inbox.Add("started"); });
}

TEST(HouseAdProviderTest, LoadsShowsAndClosesACardFromItsOwnThread) {
    HouseAdProvider ads(Quick(1));
    Inbox inbox;
    Wire(ads, inbox);
    ads.AttachFrontEnd(true);
    ads.InitializeSdk();
    ads.LoadInterstitial("inter");
    ASSERT_TRUE(inbox.WaitFor(2));
    EXPECT_TRUE(ads.IsInterstitialReady("inter"));
    // Readiness belongs to the id that was loaded, not to the provider as a whole.
    EXPECT_FALSE(ads.IsInterstitialReady("other"));
    ads.ShowInterstitial("inter");
    ASSERT_TRUE(ads.card().has_value());
    EXPECT_EQ(ads.card()->tip, "Cut the enemy's path before it reaches you.");
    EXPECT_FALSE(ads.IsInterstitialReady("inter"));  // one load, one show
    // Five times the 0.01 s after which a card without a front end closes, so one that closed by
    // itself would be gone by now.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(ads.card().has_value());  // with a front end, only the player closes it
    ads.CloseCard();
    ASSERT_TRUE(inbox.WaitFor(3));
    EXPECT_FALSE(ads.card().has_value());
    EXPECT_EQ(inbox.events, (std::vector<std::string>{"started", "loaded inter", "hidden inter"}));
    EXPECT_TRUE(inbox.offMainThread);
}

TEST(HouseAdProviderTest, WithoutAFrontEndARewardedCardClosesItselfAndRewards) {
    HouseAdProvider ads(Quick(1));
    Inbox inbox;
    Wire(ads, inbox);
    // AttachFrontEnd is not called, so nobody is there to close the card and the provider does it
    // after headlessCloseSeconds.
    ads.InitializeSdk();
    ads.LoadRewardedAd("rew");
    ASSERT_TRUE(inbox.WaitFor(2));
    ads.ShowRewardedAd("rew");
    ASSERT_TRUE(inbox.WaitFor(5));
    // The reward arrives between "displayed" and "hidden", so by the time the ad is reported
    // hidden it is settled whether a reward was earned.
    EXPECT_EQ(inbox.events, (std::vector<std::string>{"started", "loaded rew", "displayed rew",
                                                      "reward rew", "hidden rew"}));
}

TEST(HouseAdProviderTest, FillRateZeroNeverFillsAndShowingUnloadedFails) {
    HouseAdProvider ads(Quick(0));
    Inbox inbox;
    Wire(ads, inbox);
    ads.InitializeSdk();
    ads.LoadInterstitial("inter");
    // Called straight after the load, which still has its delay to run. The show is refused at
    // once and the load fails later, which is why the display failure comes first in the list.
    ads.ShowInterstitial("inter");
    ASSERT_TRUE(inbox.WaitFor(3));
    EXPECT_EQ(inbox.events,
              (std::vector<std::string>{"started", "display failed FullscreenAdNotReady",
                                        "failed NoFill"}));
}

TEST(HouseAdProviderTest, TheBannerFollowsItsCalls) {
    HouseAdProvider ads(Quick(1));
    ads.ShowBanner("banner");  // not created yet: nothing
    EXPECT_FALSE(ads.banner().visible);
    ads.CreateBanner("banner", BannerPosition::TopCenter);
    ads.SetBannerBackgroundColor("banner", engine::Color::white());
    ads.ShowBanner("banner");
    // Read without waiting: the banner calls have taken effect when they return, and the SDK has
    // not even been started.
    EXPECT_TRUE(ads.banner().visible);
    EXPECT_EQ(ads.banner().position, BannerPosition::TopCenter);
    EXPECT_EQ(ads.banner().background, engine::Color::white());
    ads.HideBanner("banner");
    EXPECT_FALSE(ads.banner().visible);
}

TEST(HouseAdProviderTest, AHeadlessInterstitialRoundThroughTheController) {
    testsupport::TempAssets assets;
    engine::Engine eng{engine::EngineOptions{}};
    engine::LogCapture log;
    auto* obj = eng.CreateObject("Services");
    obj->AddComponent<ConfigData>();
    auto* model = obj->AddComponent<AdModel>();
    obj->AddComponent<AdPresenter>();
    auto* controller = obj->AddComponent<AdController>();
    // The provider has to be in place before Initialize, which leads to the first load.
    controller->UseMediation(std::make_unique<HouseAdProvider>(Quick(1)));
    controller->Initialize();
    ASSERT_TRUE(servicetest::TickUntil(
        eng, [&] { return model->interstitialState() == InterstitialState::Loaded; }));
    // Listening starts only after the first Loaded, so the list holds just what the show brings
    // about.
    std::vector<InterstitialState> states;
    model->OnInterstitialState.AddListener([&](InterstitialState s) { states.push_back(s); });
    controller->ShowInterstitial();
    // The game stops within the call, before another frame runs. The wait below therefore has to
    // succeed while the time scale is 0.
    EXPECT_EQ(eng.timeScale(), 0.0f);
    ASSERT_TRUE(servicetest::TickUntil(eng, [&] { return states.size() >= 2; }));
    // Loaded follows Hidden without another call from the test: closing one ad leads to loading
    // the next.
    EXPECT_EQ(states, (std::vector<InterstitialState>{InterstitialState::Hidden,
                                                      InterstitialState::Loaded}));
    EXPECT_EQ(eng.timeScale(), 1.0f);
}

}  // namespace
