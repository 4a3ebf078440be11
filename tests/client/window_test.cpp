#include "client/platform/window.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "client_fixture.h"
#include "engine/core/errors.h"
#include "support/temp_assets.h"

namespace inkfront::client {
namespace {

// A real window on the offscreen driver: what it was left as is how the next one opens.
TEST(WindowTest, TheNextWindowOpensAsTheLastWasLeft) {
    clienttest::UseHeadlessDevices();
    testsupport::TempDir dir;
    WindowOptions options;
    options.width = 400;
    options.height = 500;
    options.vsync = false;
    options.placementFile = dir.path() / "window.json";
    options.restorePlacement = true;
    {
        Window window(options);
        EXPECT_EQ(window.placement().width, 400);
        SDL_WindowEvent resized{};
        resized.type = SDL_WINDOWEVENT;
        resized.event = SDL_WINDOWEVENT_SIZE_CHANGED;
        resized.data1 = 420;
        resized.data2 = 610;
        window.Handle(resized);
        window.ToggleFullscreen();
        EXPECT_TRUE(window.placement().fullscreen);
        // Full-screen sizes are the display's: the windowed size stays the player's.
        resized.data1 = 1920;
        resized.data2 = 1080;
        window.Handle(resized);
    }
    const auto saved = LoadWindowPlacement(options.placementFile);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->width, 420);
    EXPECT_EQ(saved->height, 610);
    EXPECT_TRUE(saved->fullscreen);

    {
        Window reopened(options);
        EXPECT_TRUE(reopened.placement().fullscreen);
        EXPECT_EQ(reopened.placement().width, 420);
        EXPECT_EQ(reopened.placement().height, 610);
    }

    // A size given for the run (--window) wins over the remembered one.
    options.restorePlacement = false;
    Window told(options);
    EXPECT_FALSE(told.placement().fullscreen);
    EXPECT_EQ(told.placement().width, 400);
}

// With no display SDL falls back to its offscreen driver: a window for a person is refused there
// in one line, unless SDL_VIDEODRIVER asked for that driver; a scripted run takes it.
TEST(WindowTest, NoDisplayRefusesAWindowForAPersonUnlessOffscreenWasAskedFor) {
    clienttest::UseHeadlessDevices();
    const std::string driver = std::getenv("SDL_VIDEODRIVER");
    if (driver != "offscreen") GTEST_SKIP() << "runs on the offscreen driver, not " << driver;
    WindowOptions options;
    options.width = 200;
    options.height = 300;
    options.vsync = false;
    options.needsDisplay = true;
    {
        Window asked(options);
        EXPECT_NE(asked.handle(), nullptr);
    }
    // No SDL_VIDEODRIVER and no display: SDL picks the offscreen driver on its own.
    std::vector<std::pair<std::string, std::string>> kept;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* value = std::getenv(name)) kept.emplace_back(name, value);
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    try {
        Window refused(options);
        ADD_FAILURE() << "a window for a person opened with no display";
    } catch (const engine::GameError& e) {
        EXPECT_NE(std::string(e.what()).find("no display to open the window on"), std::string::npos)
            << e.what();
    }
    options.needsDisplay = false;
    {
        Window scripted(options);
        EXPECT_NE(scripted.handle(), nullptr);
    }
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    for (const auto& [name, value] : kept) setenv(name.c_str(), value.c_str(), 1);
}

}  // namespace
}  // namespace inkfront::client
