#include "client/platform/window.h"

#include <gtest/gtest.h>

#include "client_fixture.h"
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

}  // namespace
}  // namespace inkfront::client
