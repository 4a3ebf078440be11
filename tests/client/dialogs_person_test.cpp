// The dialogs that stand over the game close under a person's mouse: the consent dialog (as in a
// region that asks for consent) by agreeing at once or after switching a consent off, and the
// rating prompt over the result of level 3 by its Cancel; then the next level starts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/ui/ad_card.h"
#include "headless/bot_policy.h"
#include "headless/replay.h"
#include "person_desktop.h"
#include "support/temp_assets.h"

namespace {

using persontest::ButtonPoint;
using persontest::PersonGame;

/// True when the window shows a dialog's cream panel a little above its middle (rows from the
/// top), where the consent dialog and the rating prompt both have it bare.
bool DialogShown(PersonGame& game) {
    const auto shot = game.Screenshot();
    const std::uint8_t* p = shot.At(shot.width / 2, shot.height * 400 / 960);
    return p[0] > 230 && p[1] > 225 && p[2] > 200;
}

/// Waits up to `seconds` for a dialog to be shown (or gone): dialogs ease in and out, slower on a
/// busy machine. True once it is as asked.
bool WaitForDialog(PersonGame& game, bool shown, double seconds) {
    for (double waited = 0; waited < seconds; waited += 0.5) {
        if (DialogShown(game) == shown) return true;
        PersonGame::Sleep(0.5);
    }
    return DialogShown(game) == shown;
}

/// Clicks the close button of the full-screen ad card (drawn by the client, not the scene).
void CloseAdCard(PersonGame& game) {
    const auto card = inkfront::client::LayOutAdCard({PersonGame::kWidth, PersonGame::kHeight});
    game.Click({(card.buttonMin.x + card.buttonMax.x) / 2,
                PersonGame::kHeight - (card.buttonMin.y + card.buttonMax.y) / 2});
    PersonGame::Sleep(0.3);
}

struct ConsentPath {
    const char* what;
    std::vector<const char*> clicks;
};

class ConsentWithTheMouse : public ::testing::TestWithParam<ConsentPath> {};

TEST_P(ConsentWithTheMouse, TheDialogClosesAndPlayBegins) {
    testsupport::TempDir data;
    persontest::XServer server(PersonGame::kWidth + 200, PersonGame::kHeight + 100);
    PersonGame game(server, data.path(), {"--stage", "1", "--gdpr"});
    ASSERT_TRUE(game.WaitForLog("Remote data loaded", 30)) << game.log();
    ASSERT_TRUE(WaitForDialog(game, true, 20));
    for (const char* button : GetParam().clicks) {
        game.Click(ButtonPoint(button));
        PersonGame::Sleep(0.4);
    }
    EXPECT_TRUE(WaitForDialog(game, false, 10));
    game.PressPlay(ButtonPoint("PlayButton"));
    game.Key("Escape");
    EXPECT_EQ(game.WaitForExit(10), std::optional<int>(0)) << game.log();
}

INSTANTIATE_TEST_SUITE_P(Paths, ConsentWithTheMouse,
                         ::testing::Values(ConsentPath{"AgreeAtOnce", {"ConsentAgree0"}},
                                           ConsentPath{"SwitchAConsentOffThenAgree",
                                                       {"ConsentManage0", "ConsentNext1",
                                                        "ConsentAnalyticsToggle", "ConsentSave2",
                                                        "ConsentAgree3"}}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(ReviewWithTheMouse, CancelClosesThePromptAndTheNextLevelStarts) {
    // The bot's strokes for stage 3 on this screen, which the person repeats.
    inkfront::headless::LevelOptions level;
    level.stage = 3;
    level.screenWidth = PersonGame::kWidth;
    level.screenHeight = PersonGame::kHeight;
    inkfront::headless::BotPolicy bot;
    inkfront::headless::Replay strokes;
    ASSERT_EQ(RecordLevel(level, bot, strokes).result, "win");

    testsupport::TempDir data;
    persontest::XServer server(PersonGame::kWidth + 200, PersonGame::kHeight + 100);
    // Stage 3 is level 3, after which the prompt asks for a rating.
    PersonGame game(server, data.path(), {"--stage", "3"});
    // Played in real time the battle may go another way: a lost level is played again.
    for (int attempt = 0; attempt < 3 && !game.LogHas("is_clear = True"); ++attempt) {
        if (attempt == 0) {
            game.PressPlay(ButtonPoint("PlayButton"));
        } else {
            // Retry (an interstitial may come between), then PLAY on the begin screen.
            const int plays = game.LogCount("change Global State to Play");
            for (int i = 0; i < 20 && game.LogCount("change Global State to Play") == plays; ++i) {
                game.Click(ButtonPoint("RetryButton"));
                PersonGame::Sleep(0.5);
                CloseAdCard(game);
                game.Click(ButtonPoint("PlayButton"));
                PersonGame::Sleep(0.5);
            }
        }
        game.Perform(strokes.pointer);
        game.WaitForLog("change Global State to Result", 30);
        PersonGame::Sleep(0.5);
    }
    ASSERT_TRUE(game.LogHas("is_clear = True")) << "level 3 was not won:\n" << game.log();
    // The result screen comes in, and the prompt over it.
    ASSERT_TRUE(WaitForDialog(game, true, 20)) << "no rating prompt over the result";
    PersonGame::Sleep(0.5);  // its buttons have eased in too
    game.Click(ButtonPoint("ReviewCancel"));
    EXPECT_TRUE(WaitForDialog(game, false, 10));
    game.Click(ButtonPoint("SuccessButton"));
    // The interstitial between levels: closed with its button.
    const int dismissed = game.LogCount("Interstitial dismissed");
    ASSERT_TRUE(game.WaitForLog("Interstitial Ad Showing", 10)) << game.log();
    PersonGame::Sleep(0.5);
    CloseAdCard(game);
    EXPECT_EQ(game.LogCount("Interstitial dismissed"), dismissed + 1);
    const int plays = game.LogCount("change Global State to Play");
    game.PressPlay(ButtonPoint("PlayButton"));
    EXPECT_EQ(game.LogCount("change Global State to Play"), plays + 1);
    EXPECT_TRUE(game.LogHas("level_start: level_name = 4")) << game.log();
    game.Key("Escape");
    EXPECT_EQ(game.WaitForExit(10), std::optional<int>(0)) << game.log();
}

}  // namespace
