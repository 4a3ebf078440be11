// Capture mode in the battle scene: the play screen's widgets leave the screen, the battle
// goes on exactly as it would with them.
#include <gtest/gtest.h>

#include "app/debug/debug_capture_mode.h"
#include "e2e/battle_support.h"
#include "engine/render/screen.h"
#include "headless/replay.h"

using namespace inkfront::headless;
using HC::GameDefine::GlobalState;

namespace {

// The widgets of the play screen that a recording must not show.
const char* const kHiddenInCapture[] = {"DrawGauge", "GenerateButtons", "OptionsButton"};
constexpr int kFramesBetweenStrokes = 300;
constexpr float kScreenWidth = engine::ScreenSystem::kDefaultWidth;
constexpr float kScreenHeight = engine::ScreenSystem::kDefaultHeight;

struct PlayedLevel {
    /// The battle's hash after each stroke's wait, then at the end.
    std::vector<std::string> hashes;
    GlobalState end = GlobalState::Begin;
    /// Per widget: shown (active; Find sees active objects only) in some frame of play.
    std::vector<bool> shown = std::vector<bool>(std::size(kHiddenInCapture), false);
    bool playScreenShown = true;
};

/// Plays stage 1 with strokes of infantry across the middle of the screen, with capture mode
/// as given, for at most ten strokes. The strokes stay clear of the widgets: a widget under the
/// finger stops placement, so a stroke over a hidden one would place soldiers.
PlayedLevel PlayStageOne(bool captureMode) {
    HeadlessGame game;
    game.prefs().SetInt("CaptureMode", captureMode ? 1 : 0);
    game.Boot();
    game.PressPlay();
    PlayedLevel played;
    auto watch = [&] {
        for (size_t i = 0; i < std::size(kHiddenInCapture); ++i)
            played.shown[i] = played.shown[i] || game.engine().Find(kHiddenInCapture[i]);
        played.playScreenShown = played.playScreenShown && game.engine().Find("PlayUIRoot");
    };
    for (int stroke = 0; stroke < 10 && game.state() == GlobalState::Play; ++stroke) {
        const float y = kScreenHeight * (0.36f + 0.04f * static_cast<float>(stroke % 3));
        game.pointer().Drag({0.2f * kScreenWidth, y}, {0.8f * kScreenWidth, y}, 40);
        game.pointer().Release();
        for (int i = 0; i < kFramesBetweenStrokes && game.state() == GlobalState::Play; ++i) {
            watch();
            game.Tick();
        }
        played.hashes.push_back(HashText(BattleHash(*game.main())));
    }
    played.end = game.state();
    EXPECT_TRUE(game.log().texts(engine::LogLevel::Error).empty());
    return played;
}

TEST(CaptureModeTest, HidesThePlayScreenWidgetsWhileTheBattlePlaysTheSame) {
    const PlayedLevel normal = PlayStageOne(false);
    const PlayedLevel capture = PlayStageOne(true);
    EXPECT_EQ(normal.shown, std::vector<bool>(std::size(kHiddenInCapture), true));
    EXPECT_EQ(capture.shown, std::vector<bool>(std::size(kHiddenInCapture), false));
    // Only the widgets go: the play screen itself stays.
    EXPECT_TRUE(capture.playScreenShown);
    // The strokes win the level; capture mode changes nothing of the battle.
    EXPECT_EQ(normal.end, GlobalState::Result);
    EXPECT_EQ(capture.end, normal.end);
    EXPECT_GE(normal.hashes.size(), 2u);
    EXPECT_EQ(capture.hashes, normal.hashes);
}

TEST(CaptureModeTest, SwitchingItDuringPlayHidesAndShowsTheWidgetsAtOnce) {
    HeadlessGame game;
    game.Boot();
    game.PressPlay();
    // Find sees active objects only.
    auto shown = [&] {
        std::vector<bool> out;
        for (const char* name : kHiddenInCapture) out.push_back(game.engine().Find(name));
        return out;
    };
    EXPECT_EQ(shown(), std::vector<bool>(std::size(kHiddenInCapture), true));
    HyperCasualTemplate::DebugCaptureMode::CaptureMode(true);
    EXPECT_EQ(shown(), std::vector<bool>(std::size(kHiddenInCapture), false));
    game.Tick(10);
    EXPECT_EQ(game.state(), GlobalState::Play);
    HyperCasualTemplate::DebugCaptureMode::CaptureMode(false);
    EXPECT_EQ(shown(), std::vector<bool>(std::size(kHiddenInCapture), true));
}

}  // namespace
