// The game a person plays is the game the tests play: the real `inkfront play` in a window on
// an X server, played with the pointer and keys of that server (person_desktop.h), records its
// first level, and the recording plays again headless with every hash equal. Stages 7, 8 and 11
// place soldiers that overlap, which a battle moving on the begin screen pushed apart for as
// long as the person looked at it.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "client/platform/screenshot.h"
#include "client/ui/ad_card.h"
#include "headless/replay.h"
#include "person_desktop.h"
#include "support/temp_assets.h"

namespace {

using engine::Vector2;
using persontest::ButtonPoint;
using persontest::PersonGame;
using persontest::XServer;

// Of the own half of the field at 540x960, in screen pixels (origin bottom left).
constexpr Vector2 kLineFrom{120, 450}, kLineTo{420, 450};
// From the own half up into the regions before the enemy castle: a cut where a region stands.
constexpr Vector2 kCutFrom{270, 400}, kCutTo{270, 820};
// Real seconds of play before the window is left: 150 frames and more, past two hashes.
constexpr double kPlaySeconds = 2.5;

/// One person's session: an X server, the game on it recording its first level.
class Session {
  public:
    explicit Session(std::vector<std::string> args, int width = PersonGame::kWidth,
                     int height = PersonGame::kHeight)
        : _server(width + 200, height + 100) {
        args.insert(args.end(), {"--record", replay().string()});
        _game = std::make_unique<PersonGame>(_server, _data.path(), args, width, height);
    }
    PersonGame& game() { return *_game; }
    std::filesystem::path replay() const { return _data.path() / "level.json"; }
    std::filesystem::path data() const { return _data.path(); }

    /// Leaves with Esc or the window's close button, expects exit 0 and a written replay that
    /// verifies headless (`inkfront replay`); returns what the headless replay played.
    inkfront::headless::LevelResult LeaveAndVerify(bool closeWindow) {
        std::optional<int> exit;
        if (closeWindow) {
            _game->CloseWindow();
            exit = _game->WaitForExit(20);
        } else {
            // Esc closes an open panel before it quits: on a loaded machine the level may have
            // ended meanwhile and an interstitial stand over the result.
            for (int press = 0; press < 4 && !exit; ++press) {
                _game->Key("Escape");
                exit = _game->WaitForExit(5);
            }
        }
        EXPECT_EQ(exit, std::optional<int>(0)) << _game->log();
        if (!std::filesystem::exists(replay())) {
            ADD_FAILURE() << "no replay written:\n" << _game->log();
            return {};
        }
        auto recorded = inkfront::headless::Replay::Load(replay());
        EXPECT_GE(recorded.frames, 120);
        auto [code, out] = persontest::VerifyHeadless(replay());
        EXPECT_EQ(code, 0) << out;
        return inkfront::headless::VerifyReplay(recorded).result;
    }

  private:
    testsupport::TempDir _data;
    XServer _server;
    std::unique_ptr<PersonGame> _game;
};

/// Draws a line with the archers, cuts upward, opens and closes the options with the mouse,
/// draws again with the infantry.
void PlayWithStrokes(PersonGame& game) {
    game.Click(ButtonPoint("GenerateArcherButton"));
    game.Stroke(kLineFrom, kLineTo);
    game.Stroke(kCutFrom, kCutTo);
    game.Click(ButtonPoint("OptionsButton"));
    PersonGame::Sleep(0.5);
    game.Click(ButtonPoint("OptionsCloseButton"));
    game.Click(ButtonPoint("GenerateInfantryButton"));
    game.Stroke(kLineTo, kLineFrom);
    game.MoveTo({539.5f, 859.5f});
    PersonGame::Sleep(kPlaySeconds / 2);
}

class PersonPath : public ::testing::TestWithParam<int> {};

TEST_P(PersonPath, AnIdleLevelReplaysHeadless) {
    Session session({"--stage", std::to_string(GetParam())});
    session.game().PressPlay(ButtonPoint("PlayButton"));
    // A person moves the pointer off the button and watches.
    session.game().MoveTo({539.5f, 859.5f});
    PersonGame::Sleep(kPlaySeconds);
    session.LeaveAndVerify(false);
}

TEST_P(PersonPath, ALevelWithStrokesCutsAndDialogsReplaysHeadless) {
    Session session({"--stage", std::to_string(GetParam())});
    session.game().PressPlay(ButtonPoint("PlayButton"));
    PlayWithStrokes(session.game());
    EXPECT_GT(session.LeaveAndVerify(true).ownPlaced, 0);
}

INSTANTIATE_TEST_SUITE_P(Stages, PersonPath, ::testing::Values(7, 8, 11),
                         [](const auto& info) { return "Stage" + std::to_string(info.param); });

TEST(PersonPathMore, ACreativeStageReplaysHeadless) {
    Session session({"--creative", "2"});
    session.game().PressPlay(ButtonPoint("PlayButton"));
    PlayWithStrokes(session.game());
    session.LeaveAndVerify(false);
    EXPECT_EQ(inkfront::headless::Replay::Load(session.replay()).creative, 2);
}

TEST(PersonPathMore, APlayClickHeldForSeveralFramesReplaysHeadless) {
    Session session({"--stage", "11"});
    session.game().PressPlay(ButtonPoint("PlayButton"), 0.25);
    PlayWithStrokes(session.game());
    session.LeaveAndVerify(false);
}

TEST(PersonPathMore, AReloadFromTheDebugPanelWhileRecordingEndsTheRecordingCleanly) {
    Session session({"--stage", "8"});
    PersonGame& game = session.game();
    game.PressPlay(ButtonPoint("PlayButton"));
    game.Stroke(kLineFrom, kLineTo);
    PersonGame::Sleep(kPlaySeconds);
    // F1, then in the panel (window pixels from its top left, as the panel lays itself out at
    // 540x960): open "General", fold "Frame" and "Scene", press ReloadScene.
    game.Key("F1");
    PersonGame::Sleep(0.3);
    for (Vector2 header : {Vector2{70, 960 - 327}, Vector2{70, 960 - 48}, Vector2{70, 960 - 74}}) {
        game.Click(header);
        PersonGame::Sleep(0.3);
    }
    game.Click({120, 960 - 296});
    ASSERT_TRUE(game.WaitForLog("cut short", 5)) << game.log();
    // The panel closes with the first Esc, the game with the second.
    game.Key("Escape");
    PersonGame::Sleep(0.3);
    session.LeaveAndVerify(false);
}

TEST(PersonPathMore, TheBannerCoversNoGenerateButtonNorItsLabel) {
    for (int scale : {1, 2}) {
        const int width = PersonGame::kWidth * scale, height = PersonGame::kHeight * scale;
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        Session session({"--stage", "1"}, width, height);
        PersonGame& game = session.game();
        game.PressPlay(ButtonPoint("PlayButton"));
        // Long lines spend the gauge: the buttons that cost more than is left turn grey and show
        // their cost where the picture of the kind was.
        for (int i = 0; i < 3; ++i) game.Stroke(kLineFrom, kLineTo, 30);
        game.Key("F12");
        ASSERT_TRUE(game.WaitForLog("screenshot saved", 10)) << game.log();
        const auto picture =
            inkfront::client::LoadPng(session.data() / "screenshots" / "inkfront-0001.png");
        game.Key("Escape");
        ASSERT_EQ(picture.width, width);
        // The banner: the bottom 5% in its own colour, from edge to edge.
        const int bannerTop =
            height - static_cast<int>(height * inkfront::client::kBannerHeightShare);
        const std::uint8_t* banner = picture.At(1, height - 2);
        auto isBanner = [&](int x, int y) {
            const std::uint8_t* p = picture.At(x, y);
            return p[0] == banner[0] && p[1] == banner[1] && p[2] == banner[2];
        };
        ASSERT_TRUE(isBanner(width - 2, bannerTop + 2));
        for (const char* button :
             {"GenerateInfantryButton", "GenerateArcherButton", "GenerateCavalryButton",
              "GenerateCanonButton", "GenerateBurningButton"}) {
            const engine::Rect frame = persontest::ButtonFrame(button);
            // The frame's rows in the picture (rows count from the top).
            const int top =
                height - static_cast<int>(std::lround((frame.y + frame.height) * scale));
            const int bottom = height - static_cast<int>(std::lround(frame.y * scale));
            EXPECT_LT(bottom, bannerTop) << button << " reaches into the banner";
            // Its lowest rows show the button, not the banner.
            int bannerPixels = 0, pixels = 0;
            for (int y = bottom - 8 * scale; y < bottom - 2 * scale; ++y)
                for (int x = static_cast<int>(frame.x * scale);
                     x < static_cast<int>((frame.x + frame.width) * scale); ++x, ++pixels)
                    bannerPixels += isBanner(x, y);
            EXPECT_LT(bannerPixels, pixels / 10) << button;
            EXPECT_GT(top, 0) << button;
        }
    }
}

TEST(PersonPathMore, ALevelPlayedOnABusyMachineReplaysHeadless) {
    // Eight busy cores: the window falls behind the clock and runs frames twice to catch up.
    testsupport::TempDir logs;
    std::vector<std::unique_ptr<persontest::BackgroundProcess>> busy;
    for (int i = 0; i < 8; ++i)
        busy.push_back(std::make_unique<persontest::BackgroundProcess>(
            "/bin/sh", std::vector<std::string>{"-c", "while :; do :; done"},
            std::vector<std::string>{}, logs.path() / ("busy" + std::to_string(i))));
    Session session({"--stage", "8"});
    session.game().PressPlay(ButtonPoint("PlayButton"));
    PlayWithStrokes(session.game());
    session.LeaveAndVerify(false);
}

}  // namespace
