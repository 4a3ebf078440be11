// The result screen: which view shows, what each button reports, and the one reload that follows
// the ad component's first interstitial report, whatever it is.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "game/flow/game_status.h"
#include "game/frame/main.h"
#include "game/soldiers/actor_status.h"
#include "game/structures/castle.h"
#include "game/structures/castle_manager.h"
#include "play_fixture.h"
#include "services/ads/ad_controller.h"
#include "services/ads/ad_model.h"
#include "services/manager/third_party_manager.h"

namespace HC::testing {
namespace {

using inkfront::headless::HeadlessGame;
constexpr std::string_view kRetryEvent =
    "Logging event - dad_play_interstitial: ad_type = retry_play";
constexpr std::string_view kAdPlayEvent = "Logging event - dad_play_interstitial";
/// The tear-down takes four frames after the report, and a tap one more to arrive.
constexpr int kReloadFrames = 8;
/// The review prompt covers the result screen after the third level: play the second.
constexpr int kStage = 2;

class ResultFlowTest : public ::testing::Test {
  protected:
    /// Plays stage 2 until `fallen`'s castle falls and the result screen is up.
    void Finish(ArmyType fallen) {
        game.SelectStage(kStage);
        game.Boot();
        ASSERT_TRUE(WaitForFetch(game)) << "the ad-play event is sent only after the fetch";
        game.PressPlay();
        Castle* castle = game.main()->castleManager()->GetCastle(fallen);
        castle->DamageFromActor(castle->actorStatus()->hp());
        ASSERT_TRUE(e2e::TickUntil(
            game, [&] { return game.state() == GameDefine::GlobalState::Result; }, 10));
        loads = game.engine().sceneLoadCount();
    }
    int Reloads() { return game.engine().sceneLoadCount() - loads; }
    ThirdParty::AdController* ads() const {
        return ThirdParty::ThirdPartyManager::Instance()->ads();
    }
    int Logged(std::string_view text) const {
        return game.log().CountContaining(engine::LogLevel::Info, text);
    }

    HeadlessGame game;
    int loads = 0;
};

struct PressCase {
    const char* name;
    ArmyType fallen;
    const char* shown;
    const char* hidden;
    const char* button;
    int retryEvents;
    int nextStage;  // the stage the reload plays
};

void PrintTo(const PressCase& c, std::ostream* os) {
    *os << c.name;
}

class ResultPressTest : public ResultFlowTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(ResultPressTest, APressReportsItsAdPlayAndReloadsOnceOnNotReady) {
    const PressCase& c = GetParam();
    Finish(c.fallen);
    EXPECT_TRUE(game.engine().Find(c.shown));
    EXPECT_FALSE(game.engine().Find(c.hidden));
    // Early in the run the interstitial interval has not passed: the ad component answers
    // NotReady at once.
    e2e::TapObject(game, c.button);
    game.Tick(2);
    e2e::TapObject(game, c.button);  // a second press while the first is being answered
    game.Tick(kReloadFrames);
    EXPECT_EQ(Reloads(), 1);
    EXPECT_EQ(Logged(kRetryEvent), c.retryEvents);
    EXPECT_EQ(Logged(kAdPlayEvent), c.retryEvents) << "no other ad play is reported";
    ASSERT_TRUE(e2e::TickUntil(
        game, [&] { return game.main() && game.main()->haveInitializedStateMachine(); }, 60));
    EXPECT_EQ(game.main()->gameStatus()->stageLevel(), c.nextStage);
    game.Tick(kReloadFrames);
    EXPECT_EQ(Reloads(), 1);
}

INSTANTIATE_TEST_SUITE_P(Buttons, ResultPressTest,
                         ::testing::Values(PressCase{"Next", ArmyType::Enemy, "SuccessView",
                                                     "LoseView", "SuccessButton", 0, kStage + 1},
                                           PressCase{"Retry", ArmyType::Own, "LoseView",
                                                     "SuccessView", "RetryButton", 1, kStage}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResultFlowTest, ALoadedReportWhileTheShowIsPendingAlsoReloads) {
    Finish(ArmyType::Enemy);
    ads()->model().LastTimeShowAds(-1000.0f);  // the interval is long over
    e2e::TapObject(game, "SuccessButton");
    game.Tick(2);
    EXPECT_EQ(Reloads(), 0) << "the show waits for its delay; nothing reported yet";
    ads()->OnInterstitialLoadedEvent("interstitial");
    game.Tick(kReloadFrames);
    EXPECT_EQ(Reloads(), 1);
}

}  // namespace
}  // namespace HC::testing
