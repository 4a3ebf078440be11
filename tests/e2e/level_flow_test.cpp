// The game from level to level through the real scenes: loading, begin screen, battle played
// with the pointer, result screen, interstitial report, scene reload.
#include <gtest/gtest.h>

#include "e2e/battle_support.h"
#include "engine/input/input_system.h"
#include "engine/input/pointer_recording.h"
#include "engine/ui/text.h"
#include "game/flow/game_status.h"
#include "game/flow/stage_root.h"
#include "game/flow/stage_view.h"
#include "game/soldiers/actor_status.h"
#include "game/structures/castle.h"
#include "game/structures/castle_manager.h"
#include "headless/level_runner.h"

using namespace inkfront::headless;
using HC::GameDefine::GlobalState;

namespace {

// Pointer input shared by two tests: one feeds it straight to the input system, the other goes
// through RecordingPolicy and RunLevel.
const std::string kStage1Win = std::string(INKFRONT_TEST_DATA) + "/stage1_win.json";

std::string LevelText(HeadlessGame& game) {
    return game.engine().Find("LevelText")->GetComponent<engine::Text>()->text();
}

// Reads the name from the stage object in the scene, so it tells which stage was really built,
// whatever the preferences say.
std::string StageName(HeadlessGame& game) {
    return game.main()->stageRoot()->stageView()->gameObject()->name();
}

// Deals damage equal to the castle's current hit points, so one call brings it down whatever its
// strength. The callers still tick afterwards until the state becomes Result.
void FallCastle(HeadlessGame& game, HC::ArmyType army) {
    HC::Castle* castle = game.main()->castleManager()->GetCastle(army);
    castle->DamageFromActor(castle->actorStatus()->hp());
}

TEST(LevelFlowTest, LoadingOpensTheFirstLevelWithoutNetwork) {
    HeadlessGame game;
    game.Boot();
    EXPECT_EQ(game.engine().activeSceneName(), "Main");
    EXPECT_EQ(game.state(), GlobalState::Begin);
    EXPECT_EQ(LevelText(game), "1");
    EXPECT_EQ(StageName(game), "Stage_1");
    EXPECT_TRUE(game.log().texts(engine::LogLevel::Error).empty());
}

TEST(LevelFlowTest, RecordedStrokesWinStageOneAndTheNextLevelIsStageTwo) {
    HeadlessGame game;
    game.Boot();
    game.PressPlay();
    // Replaces the scripted pointer only once play has been pressed, so the recording drives the
    // battle and not the begin screen.
    game.engine().GetSystem<engine::InputSystem>().UseBackend<engine::RecordedPointer>(
        engine::PointerRecording::Load(kStage1Win));
    // The limit makes a battle that never ends fail here instead of hanging; 3000 frames of 1/60 s
    // are 50 seconds of play.
    ASSERT_TRUE(e2e::TickUntil(
        game, [&] { return game.state() == GlobalState::Result; }, 3000));
    EXPECT_TRUE(game.main()->gameStatus()->isClear());
    EXPECT_TRUE(game.engine().Find("SuccessView"));
    EXPECT_FALSE(game.engine().Find("LoseView"));
    // Both values are already advanced on the result screen, before the button is tapped; the
    // reload below then shows level 2.
    EXPECT_EQ(game.prefs().GetInt("ClearStageLevel"), 2);
    EXPECT_EQ(game.prefs().GetInt("Stage"), 2);

    // The recording may end mid-stroke: lift the finger before tapping.
    game.UseScriptedPointer();
    game.pointer().Release();
    e2e::TapObject(game, "SuccessButton");
    game.WaitForNextLevel();
    EXPECT_EQ(game.state(), GlobalState::Begin);
    EXPECT_EQ(LevelText(game), "2");
    EXPECT_EQ(StageName(game), "Stage_2");
    EXPECT_TRUE(game.log().texts(engine::LogLevel::Error).empty());
}

TEST(LevelFlowTest, AnIdlePlayerLosesAndRetriesTheSameStage) {
    HeadlessGame game;
    game.SelectStage(3);
    game.Boot();
    game.PressPlay();
    // No stroke is made, so the enemy has to win unaided. That takes longer than a played battle,
    // hence the limit of 20000 frames, about 333 seconds of game time.
    ASSERT_TRUE(e2e::TickUntil(
        game, [&] { return game.state() == GlobalState::Result; }, 20000));
    EXPECT_FALSE(game.main()->gameStatus()->isClear());
    EXPECT_TRUE(game.engine().Find("LoseView"));
    // A loss advances neither value, so the retry loads level 3 again.
    EXPECT_EQ(game.prefs().GetInt("ClearStageLevel"), 3);
    EXPECT_EQ(game.prefs().GetInt("Stage"), 3);
    e2e::TapObject(game, "RetryButton");
    game.WaitForNextLevel();
    EXPECT_EQ(LevelText(game), "3");
    EXPECT_EQ(StageName(game), "Stage_3");
}

TEST(LevelFlowTest, RunLevelReplaysTheRecording) {
    LevelOptions options;
    RecordingPolicy policy(kStage1Win);
    LevelResult r = RunLevel(options, policy);
    EXPECT_EQ(r.result, "win");
    EXPECT_GT(r.ownPlaced, 10);
    EXPECT_GT(r.gaugeSpent, 0.5f);
    // A win here means the enemy castle was brought to exactly zero, not merely that the run
    // ended.
    EXPECT_FLOAT_EQ(r.enemyCastleHp, 0.0f);
    EXPECT_TRUE(r.errors.empty());
}

TEST(LevelFlowTest, StoredProgressAfterAWin) {
    struct Case {
        int cleared, stage, nextCleared, nextStage;
    };
    constexpr int kMax = 2147483647;  // the count saturates there instead of wrapping
    // Winning level 11 stores level 12 and wraps the stage to 1. From level 12 on, the stored
    // stage follows the level count: a win with 12 and stage 5 stores 13 and 13, not 6. At the
    // maximum both values end up at kMax.
    for (Case c : {Case{11, 11, 12, 1}, Case{12, 5, 13, 13}, Case{kMax, 5, kMax, kMax}}) {
        HeadlessGame game;
        // Set before Boot, because the level text checked right after it already shows this value.
        game.prefs().SetInt("ClearStageLevel", c.cleared);
        game.prefs().SetInt("Stage", c.stage);
        game.Boot();
        EXPECT_EQ(LevelText(game), std::to_string(c.cleared));
        game.PressPlay();
        FallCastle(game, HC::ArmyType::Enemy);
        ASSERT_TRUE(e2e::TickUntil(
            game, [&] { return game.state() == GlobalState::Result; }, 10));
        EXPECT_EQ(game.prefs().GetInt("ClearStageLevel"), c.nextCleared) << c.cleared;
        EXPECT_EQ(game.prefs().GetInt("Stage"), c.nextStage) << c.cleared;
    }
}

TEST(LevelFlowTest, TheFirstCastleToFallDecides) {
    HeadlessGame game;
    game.Boot();
    game.PressPlay();
    game.Tick();
    // Both castles fall between two frames: the one reported first decides.
    FallCastle(game, HC::ArmyType::Own);
    // No tick may come between the two calls, or the first fall could be settled before the second
    // is reported. With Own first the level counts as lost, even though the enemy castle has
    // fallen too.
    FallCastle(game, HC::ArmyType::Enemy);
    ASSERT_TRUE(e2e::TickUntil(
        game, [&] { return game.state() == GlobalState::Result; }, 10));
    EXPECT_FALSE(game.main()->gameStatus()->isClear());
    // The default of 1 lets the check hold whether the loss left the key unwritten or stored as 1;
    // a counted win would have made it 2.
    EXPECT_EQ(game.prefs().GetInt("ClearStageLevel", 1), 1);
}

TEST(LevelFlowTest, StageChoiceByProgressAndTheCreativeSwitch) {
    {
        HeadlessGame game(7);
        game.prefs().SetInt("ClearStageLevel", 12);
        game.prefs().SetInt("Stage", 40);  // ignored past the eleventh level
        game.Boot();
        EXPECT_EQ(LevelText(game), "12");
        std::string name = StageName(game);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test: "CreativeStage_3" would fail it. It must stop the test here, since std::stoi
        // throws on text that does not begin with a number.
        ASSERT_EQ(name.rfind("Stage_", 0), 0u) << name;
        // The prefix is six characters long, so "Stage_7" leaves "7".
        int stage = std::stoi(name.substr(6));
        EXPECT_GE(stage, 1);
        EXPECT_LE(stage, 11);
    }
    {
        HeadlessGame game;
        // The creative choice keeps the number as the level text but builds a stage from a
        // separately named set.
        game.SelectCreative(3);
        game.Boot();
        EXPECT_EQ(LevelText(game), "3");
        EXPECT_EQ(StageName(game), "CreativeStage_3");
    }
}

}  // namespace
