// A scripted run (`inkfront play --frames N`): its frames counted from the window's first
// frame, or with --from-play from the first frame of play, whose picture is then the same
// moment of the level however long the boot took.
#include <gtest/gtest.h>

#include <filesystem>

#include "client/level_player.h"
#include "client_fixture.h"

namespace {

using namespace clienttest;
using inkfront::client::ClientOptions;
using inkfront::client::GameClient;
using inkfront::client::Player;

class ScriptedRun : public ::testing::Test {
  protected:
    void SetUp() override {
        UseHeadlessDevices();
        setenv("INKFRONT_DATA_DIR", _data.path().c_str(), 1);
    }
    void TearDown() override { unsetenv("INKFRONT_DATA_DIR"); }

    // The bot on stage 1, in a small window to keep the drawing cheap.
    ClientOptions BotRun(int frames, bool fromPlay) const {
        ClientOptions options;
        options.window.width = 270;
        options.window.height = 480;
        options.player = Player::Bot;
        options.stage = 1;
        options.frames = frames;
        options.framesFromPlay = fromPlay;
        options.screenshot = _data.path() / "shot.png";
        return options;
    }

    testsupport::TempDir _data;
};

TEST_F(ScriptedRun, FromPlayEndsAtThatFrameOfPlayWithItsPicture) {
    // Stage 1 lasts far longer than these: the count is the first level's own.
    for (int frames : {1, 2, 45}) {
        std::filesystem::remove(_data.path() / "shot.png");
        GameClient client(BotRun(frames, true));
        EXPECT_EQ(client.Run(), 0) << frames;
        EXPECT_EQ(client.levelPlayer().playFrame(), frames);
        EXPECT_EQ(client.levelPlayer().framesSinceFirstPlay(), frames);
        EXPECT_TRUE(std::filesystem::exists(_data.path() / "shot.png")) << frames;
    }
}

TEST_F(ScriptedRun, WithoutFromPlayTheBootTakesPartOfTheFrames) {
    GameClient client(BotRun(45, false));
    EXPECT_EQ(client.Run(), 0);
    EXPECT_LT(client.levelPlayer().playFrame(), 45);
    EXPECT_EQ(client.levelPlayer().framesSinceFirstPlay(), client.levelPlayer().playFrame());
}

}  // namespace
