// The window a person leaves is the window they find, on an X server without a window manager
// and on one whose window manager frames the window: F11 covers the screen with a frame drawn
// at the window's size and comes back to the same place and size, and the next start opens
// where the last one was left (also when left in full screen), with the remembered size on
// screen.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "client/platform/screenshot.h"
#include "client/platform/window_placement.h"
#include "person_desktop.h"
#include "support/temp_assets.h"

namespace {

using persontest::PersonGame;
using persontest::WindowGeometry;

constexpr int kScreenWidth = 1000, kScreenHeight = 1100;
constexpr WindowGeometry kScreen{0, 0, kScreenWidth, kScreenHeight};
// Where the person puts the window: neither the size nor the place it opened at.
constexpr WindowGeometry kPlaced{100, 50, 500, 900};

std::string Text(const WindowGeometry& g) {
    return std::to_string(g.width) + "x" + std::to_string(g.height) + "+" + std::to_string(g.x) +
           "+" + std::to_string(g.y);
}

/// The game started as a person starts it again: no --window, so it opens as it was left.
std::unique_ptr<PersonGame> Start(const persontest::XServer& server,
                                  const std::filesystem::path& data) {
    auto game = std::make_unique<PersonGame>(server, data, std::vector<std::string>{}, 0);
    EXPECT_TRUE(game->WaitForLog("Remote data loaded", 30)) << game->log();
    return game;
}

/// Waits at most 5 s for the window to stand at `expected`; what it shows then.
WindowGeometry Settled(const PersonGame& game, const WindowGeometry& expected) {
    WindowGeometry now = game.Geometry();
    for (int i = 0; i < 100 && now != expected; ++i) {
        PersonGame::Sleep(0.05);
        now = game.Geometry();
    }
    return now;
}

void Quit(PersonGame& game) {
    std::optional<int> exit;
    for (int press = 0; press < 4 && !exit; ++press) {
        game.Key("Escape");
        exit = game.WaitForExit(5);
    }
    EXPECT_EQ(exit, std::optional<int>(0)) << game.log();
}

/// The remembered placement: the window as it was left (its frame's corner, at most the frame's
/// width from the inside's), wholly on the screen.
void ExpectRemembered(const std::filesystem::path& data, bool fullscreen) {
    const auto saved = inkfront::client::LoadWindowPlacement(data / "window.json");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->fullscreen, fullscreen);
    EXPECT_EQ(saved->width, kPlaced.width);
    EXPECT_EQ(saved->height, kPlaced.height);
    EXPECT_GE(saved->x, 0);
    EXPECT_GE(saved->y, 0);
    EXPECT_LE(saved->x + saved->width, kScreenWidth);
    EXPECT_LE(saved->y + saved->height, kScreenHeight);
}

class WindowState : public ::testing::TestWithParam<bool> {};

TEST_P(WindowState, FullScreenAndTheNextStartGiveBackTheWindowAsItWasLeft) {
    testsupport::TempDir data;
    persontest::XServer server(kScreenWidth, kScreenHeight);
    std::optional<persontest::WindowManager> manager;
    if (GetParam()) manager.emplace(server, data.path() / "wm.log");

    {
        auto game = Start(server, data.path());
        game->Place(kPlaced);
        ASSERT_EQ(Text(game->Geometry()), Text(kPlaced)) << "xdotool could not place the window";
        game->Key("F11");
        const WindowGeometry full = game->WaitForChange(kPlaced);
        EXPECT_EQ(Text(full), Text(kScreen));
        // What is drawn is the window's size: a screenshot holds the frame as drawn.
        game->Key("F12");
        ASSERT_TRUE(game->WaitForLog("screenshot saved", 10)) << game->log();
        const auto picture =
            inkfront::client::LoadPng(data.path() / "screenshots" / "inkfront-0001.png");
        EXPECT_EQ(picture.width, full.width);
        EXPECT_EQ(picture.height, full.height);
        game->Key("F11");
        EXPECT_EQ(Text(game->WaitForChange(full)), Text(kPlaced));
        Quit(*game);
    }
    ExpectRemembered(data.path(), false);

    {
        auto game = Start(server, data.path());
        EXPECT_EQ(Text(Settled(*game, kPlaced)), Text(kPlaced)) << "the second start";
        game->Key("F11");
        EXPECT_EQ(Text(game->WaitForChange(kPlaced)), Text(kScreen));
        Quit(*game);
    }
    ExpectRemembered(data.path(), true);

    {
        auto game = Start(server, data.path());
        EXPECT_EQ(Text(Settled(*game, kScreen)), Text(kScreen)) << "left in full screen";
        game->Key("F11");
        EXPECT_EQ(Text(game->WaitForChange(kScreen)), Text(kPlaced));
        Quit(*game);
    }
    ExpectRemembered(data.path(), false);
}

INSTANTIATE_TEST_SUITE_P(Desktops, WindowState, ::testing::Bool(), [](const auto& info) {
    return info.param ? "WithAWindowManager" : "WithoutAWindowManager";
});

}  // namespace
