// The consent dialog that stands over the game (as in a region that asks for consent) closes
// under a person's mouse, by agreeing at once or after switching a consent off; then play begins.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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

}  // namespace
