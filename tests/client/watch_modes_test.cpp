// The watch modes: one level, whoever plays it. The bot's levels played in the window replay
// headless hash for hash, levels recorded headless play in the window (`replay --watch`) hash
// for hash on the replay's screen size whatever the window's, the window's bot plays with the
// skill and seed it is given, and a file that is no replay is
// refused in one line before any window opens.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/consent/gdpr_ui.h"
#include "client/level_player.h"
#include "client/replay_capture.h"
#include "client_fixture.h"
#include "headless/bot_policy.h"
#include "headless/child_process.h"
#include "headless/replay.h"

namespace {

using namespace clienttest;
using inkfront::client::ClientOptions;
using inkfront::client::GameClient;
using inkfront::client::Player;
using inkfront::headless::Replay;

// Small, to keep the drawing cheap; the screen size is part of every replay.
constexpr int kWidth = 270, kHeight = 480;
constexpr int kFrameLimit = 4000;
constexpr int kStages[] = {1, 6, 10};

class WatchModes : public ::testing::Test {
  protected:
    void SetUp() override {
        UseHeadlessDevices();
        setenv("INKFRONT_DATA_DIR", _data.path().c_str(), 1);
    }
    void TearDown() override { unsetenv("INKFRONT_DATA_DIR"); }

    ClientOptions WindowOptions() const {
        ClientOptions options;
        options.window.width = kWidth;
        options.window.height = kHeight;
        options.frames = 1;  // scripted: the test runs the frames
        return options;
    }

    testsupport::TempDir _data;
};

TEST_F(WatchModes, TheBotsLevelsInTheWindowReplayHeadlessHashForHash) {
    for (int stage : kStages) {
        ClientOptions options = WindowOptions();
        options.player = Player::Bot;
        options.stage = stage;
        options.record = _data.path() / ("window" + std::to_string(stage) + ".json");
        {
            GameClient client(options);
            for (int i = 0; i < kFrameLimit && !std::filesystem::exists(options.record); ++i)
                client.ScriptedFrame();
        }
        ASSERT_TRUE(std::filesystem::exists(options.record)) << "stage " << stage;
        Replay replay = Replay::Load(options.record);
        EXPECT_EQ(replay.stage, stage);
        EXPECT_EQ(replay.result, "win") << "stage " << stage;
        EXPECT_EQ(replay.screenWidth, kWidth);
        // Recorded from the first frame of play: the bot's first move is in it.
        ASSERT_FALSE(replay.pointer.entries.empty());
        EXPECT_EQ(replay.pointer.entries.front().frame, 0);
        inkfront::headless::ReplayCheck check = VerifyReplay(replay);
        EXPECT_TRUE(check.equal) << "stage " << stage << ": first difference at frame "
                                 << check.firstDifference.value_or(-1);
        EXPECT_EQ(check.matched, static_cast<int>(replay.hashes.size()));
    }
}

TEST_F(WatchModes, TheBotInTheWindowPlaysWithTheSkillAndSeedItIsGiven) {
    for (const char* skill : {"novice", "regular"}) {
        ClientOptions options = WindowOptions();
        options.player = Player::Bot;
        options.stage = 2;
        options.seed = 7;
        options.botSkill = skill;
        options.record = _data.path() / (std::string(skill) + ".json");
        {
            GameClient client(options);
            for (int i = 0; i < kFrameLimit && !std::filesystem::exists(options.record); ++i)
                client.ScriptedFrame();
        }
        ASSERT_TRUE(std::filesystem::exists(options.record)) << skill;
        const Replay window = Replay::Load(options.record);
        EXPECT_EQ(window.seed, 7u) << skill;
        // The same bot headless, on the window's screen: every touch of the window's level.
        inkfront::headless::BotPolicy bot(nullptr, inkfront::headless::FindBotSkill(skill), 7);
        Replay headless;
        RecordLevel(inkfront::headless::ReplayOptions(window), bot, headless);
        EXPECT_EQ(headless.pointer.entries, window.pointer.entries) << skill;
        EXPECT_EQ(headless.result, window.result) << skill;
    }
}

TEST_F(WatchModes, TheBotAnswersTheDialogsAndGoesOnLevelAfterLevelEachRecordingVerifying) {
    // The consent dialog stands over the first begin screen, the rating prompt over the result
    // of level 3: the bot agrees, declines, and plays on. Every level is recorded.
    HyperCasualTemplate::GDPR_UI::ForceGdprCountries(true);
    ClientOptions options = WindowOptions();
    options.player = Player::Bot;
    options.stage = 2;
    options.record = _data.path() / "level.json";
    inkfront::client::ReplayCapture files(options.record);
    constexpr int kLevels = 3;
    {
        GameClient client(options);
        for (int i = 0; i < 3 * kFrameLimit && !std::filesystem::exists(files.FileOf(kLevels)); ++i)
            client.ScriptedFrame();
    }
    HyperCasualTemplate::GDPR_UI::ForceGdprCountries(false);
    for (int level = 1; level <= kLevels; ++level) {
        ASSERT_TRUE(std::filesystem::exists(files.FileOf(level))) << "level " << level;
        Replay replay = Replay::Load(files.FileOf(level));
        EXPECT_EQ(replay.stage, 1 + level);
        EXPECT_EQ(replay.result, "win") << "level " << level;
        inkfront::headless::ReplayCheck check = VerifyReplay(replay);
        EXPECT_TRUE(check.equal) << "level " << level << ": first difference at frame "
                                 << check.firstDifference.value_or(-1);
    }
}

TEST_F(WatchModes, HeadlessReplaysPlayInTheWindowHashForHash) {
    for (int stage : kStages) {
        inkfront::headless::LevelOptions level;
        level.stage = stage;  // on the headless screen, 1080 x 1920: larger than the window
        inkfront::headless::BotPolicy bot;
        Replay replay;
        RecordLevel(level, bot, replay);
        ASSERT_EQ(replay.result, "win") << "stage " << stage;
        const auto file = _data.path() / ("headless" + std::to_string(stage) + ".json");
        replay.Save(file);

        ClientOptions options = WindowOptions();
        options.player = Player::Replay;
        options.replay = file;
        options.closeAtEnd = true;
        GameClient client(options);
        for (int i = 0; i < kFrameLimit && !client.quitRequested(); ++i) client.ScriptedFrame();
        ASSERT_TRUE(client.quitRequested()) << "stage " << stage;
        auto check = client.levelPlayer().replayCheck();
        ASSERT_TRUE(check) << "stage " << stage;
        EXPECT_TRUE(check->equal) << "stage " << stage << ": first difference at frame "
                                  << check->firstDifference.value_or(-1);
        EXPECT_EQ(check->matched, static_cast<int>(replay.hashes.size()));
        EXPECT_EQ(check->result.frames, replay.frames);
        EXPECT_NE(client.levelPlayer().StatusText().find("every hash matched"), std::string::npos);
    }
}

TEST_F(WatchModes, ABadFileIsRefusedInOneLineBeforeAWindowOpens) {
    const auto dir = _data.path();
    std::ofstream(dir / "truncated.json") << R"({"format": "inkfront-replay", "version": 1, "sta)";
    std::ofstream(dir / "foreign.json") << R"({"frameCount": 3, "frames": []})";
    inkfront::headless::LevelOptions level;
    level.maxFrames = 1;
    inkfront::headless::IdlePolicy idle;
    Replay shortest;
    RecordLevel(level, idle, shortest);
    nlohmann::json other = shortest.ToJson();
    other["version"] = 7;
    std::ofstream(dir / "version.json") << other.dump();
    struct Case {
        const char* file;
        const char* what;
    } cases[] = {
        {"missing.json", "no such replay"},
        {"truncated.json", "truncated.json"},
        {"foreign.json", "/format"},
        {"version.json", "/version"},
    };
    for (const Case& c : cases) {
        const std::string path = (dir / c.file).string();
        auto run = inkfront::headless::RunChild(
            "/bin/sh",
            {"-c", std::string("'") + INKFRONT_PROGRAM + "' replay '" + path + "' --watch 2>&1"});
        EXPECT_EQ(run.exitCode, 2) << c.file;
        ASSERT_FALSE(run.out.empty()) << c.file;
        EXPECT_EQ(run.out.find('\n'), run.out.size() - 1) << run.out;  // one line
        EXPECT_NE(run.out.find(path), std::string::npos) << run.out;
        EXPECT_NE(run.out.find(c.what), std::string::npos) << run.out;
    }
}

}  // namespace
