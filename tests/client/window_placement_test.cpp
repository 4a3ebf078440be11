/*
 * Checks that a window placement survives being written to disk and read back, that unusable files
 * yield nothing but a warning, and that a placement is moved or shrunk to suit the displays
 * present. The file tests share a fixture that owns a temporary folder; they put a file there,
 * either through the saver or as raw text, and then load it. The display and pause tests touch no
 * files: they pass plain values in and compare what comes out.
 */
#include "client/platform/window_placement.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "client/platform/pause_state.h"
#include "engine/core/log.h"

namespace inkfront::client {
namespace {

namespace fs = std::filesystem;

class WindowPlacementTest : public ::testing::Test {
  protected:
    // Only picks a path; the folder does not exist until a test makes it. Two random numbers in
    // the name keep tests running at the same time out of each other's files.
    WindowPlacementTest() {
        std::random_device rd;
        dir = fs::temp_directory_path() /
              ("inkfront-window-" + std::to_string(rd()) + std::to_string(rd()));
    }
    ~WindowPlacementTest() override {
        // The error_code overload reports failure without throwing, which matters in a destructor.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    void Write(const std::string& text) {
        fs::create_directories(dir);
        // The temporary stream closes at the end of the statement, so the text is on disk before a
        // test loads it.
        std::ofstream(file()) << text;
    }
    fs::path file() const { return dir / "window.json"; }
    fs::path dir;
};

TEST_F(WindowPlacementTest, WhatIsSavedIsLoadedBack) {
    // Nothing has created the folder yet, so this covers the missing file, and the save below has
    // to make the folder itself.
    EXPECT_FALSE(LoadWindowPlacement(file()));
    // A negative x and four different numbers, so a lost sign or swapped fields would show.
    const WindowPlacement saved{-40, 1200, 800, 600, true};
    SaveWindowPlacement(file(), saved);
    const auto loaded = LoadWindowPlacement(file());
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->x, -40);
    EXPECT_EQ(loaded->y, 1200);
    EXPECT_EQ(loaded->width, 800);
    EXPECT_EQ(loaded->height, 600);
    EXPECT_TRUE(loaded->fullscreen);
    EXPECT_FALSE(fs::exists(dir / "window.json.tmp"));
}

TEST_F(WindowPlacementTest, AFileThatIsNoPlacementIsIgnoredWithAWarning) {
    // Each text after the first two spoils one thing: a missing field, a fractional, zero or huge
    // size, a string for a number, a number for a bool.
    for (const char* text :
         {"not json", "[1, 2]", R"({"x": 1, "y": 2, "width": 300, "height": 400})",
          R"({"x": 1, "y": 2, "width": 300.5, "height": 400, "fullscreen": false})",
          R"({"x": 1, "y": 2, "width": 0, "height": 400, "fullscreen": false})",
          R"({"x": 1, "y": 2, "width": 300, "height": 99999999, "fullscreen": false})",
          R"({"x": "1", "y": 2, "width": 300, "height": 400, "fullscreen": false})",
          R"({"x": 1, "y": 2, "width": 300, "height": 400, "fullscreen": 1})"}) {
        Write(text);
        // A fresh capture for each text, so the count of one holds per file.
        engine::LogCapture log;
        EXPECT_FALSE(LoadWindowPlacement(file())) << text;
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1) << text;
    }
}

TEST_F(WindowPlacementTest, AFifoOrAFolderInItsPlaceIsNeverReadAndWarnsOnce) {
    fs::create_directories(dir);
    ASSERT_EQ(::mkfifo(file().c_str(), 0600), 0);
    const fs::path folder = dir / "folder.json";
    fs::create_directories(folder);
    for (const fs::path& path : {file(), folder}) {
        engine::LogCapture log;
        EXPECT_FALSE(LoadWindowPlacement(path));  // a plain open waits for a FIFO's writer
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1) << path;
        EXPECT_EQ(log.CountContaining(engine::LogLevel::Warning, "not a regular file"), 1) << path;
    }
}

TEST_F(WindowPlacementTest, ATinyWindowGrowsBackToTheSmallestSide) {
    Write(R"({"x": 5, "y": 6, "width": 10, "height": 300, "fullscreen": false})");
    const auto loaded = LoadWindowPlacement(file());
    ASSERT_TRUE(loaded);
    // Each side is raised on its own: 10 becomes the minimum while 300 stays.
    EXPECT_EQ(loaded->width, kMinWindowSide);
    EXPECT_EQ(loaded->height, 300);
}

TEST(FitToDisplaysTest, KeepsWindowsThatShowAndBringsBackLostOnes) {
    const std::vector<SDL_Rect> twoScreens = {{0, 0, 1920, 1050}, {1920, 0, 1280, 1024}};
    struct Case {
        const char* what;
        WindowPlacement in;
        WindowPlacement out;
    };
    // A lost window is centred on the first screen: (1920 - 540) / 2 = 690 and (1050 - 960) / 2 =
    // 45. At x = -300, 240 of the 540 pixels still show, so it stays put.
    const Case cases[] = {
        {"on the first screen", {100, 50, 540, 960, false}, {100, 50, 540, 960, false}},
        {"on the second screen", {2000, 10, 540, 960, true}, {2000, 10, 540, 960, true}},
        {"half off the left edge", {-300, 10, 540, 960, false}, {-300, 10, 540, 960, false}},
        {"on an unplugged screen", {4000, 10, 540, 960, false}, {690, 45, 540, 960, false}},
        {"above every screen", {100, -2000, 540, 960, false}, {690, 45, 540, 960, false}},
        {"taller than any screen", {100, 0, 540, 3000, false}, {100, 0, 540, 1050, false}},
    };
    for (const Case& c : cases) {
        const WindowPlacement got = FitToDisplays(c.in, twoScreens);
        EXPECT_EQ(got.x, c.out.x) << c.what;
        EXPECT_EQ(got.y, c.out.y) << c.what;
        EXPECT_EQ(got.width, c.out.width) << c.what;
        EXPECT_EQ(got.height, c.out.height) << c.what;
        EXPECT_EQ(got.fullscreen, c.out.fullscreen) << c.what;
    }
    const WindowPlacement lost{9000, 9000, 540, 960, false};
    // With no displays to fit to, the position comes back unchanged.
    EXPECT_EQ(FitToDisplays(lost, {}).x, 9000);
}

TEST(PauseStateTest, FocusResumesOnlyThePauseItMade) {
    PauseState pause;
    EXPECT_FALSE(pause.paused());
    pause.FocusLost();
    EXPECT_TRUE(pause.paused());
    pause.FocusGained();
    EXPECT_FALSE(pause.paused());

    pause.Toggle();  // the player pauses, then leaves and comes back
    pause.FocusLost();
    pause.FocusGained();
    EXPECT_TRUE(pause.paused());
    pause.Toggle();
    EXPECT_FALSE(pause.paused());

    pause.FocusLost();  // the key resumes a focus pause too, and focus coming back keeps it running
    pause.Toggle();
    EXPECT_FALSE(pause.paused());
    pause.FocusGained();
    EXPECT_FALSE(pause.paused());
}

}  // namespace
}  // namespace inkfront::client
