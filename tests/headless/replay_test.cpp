// Replays: a committed bot-won stage 6 plays again with every hash equal, a changed pointer is
// found at the first hash after the change, a level recorded the way the desktop client does
// (another screen, the level found from the stage shown) replays too, and bad files are named
// precisely.
#include "headless/replay.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/errors.h"
#include "engine/render/screen.h"
#include "game/definitions/tuning_keys.h"
#include "headless/bot_policy.h"

using namespace inkfront::headless;

namespace {

// Starting point for the tests that alter a good replay; each loads its own copy, so changes to
// one do not reach the next.
const std::string kStage6 = std::string(INKFRONT_TEST_DATA) + "/stage6_bot.json";

/// The committed bot-won levels: stage 6 (a river and its rafts) and stage 10 (drawable
/// regions the bot cuts through).
class CommittedReplayTest : public ::testing::TestWithParam<int> {};

// Plays the committed file through the headless engine again and compares it with what was
// recorded. The stage and the recorded win are asserted first, so a wrong or half-finished file
// stops the test there and is not reported as a changed battle.
TEST_P(CommittedReplayTest, MatchesEveryHash) {
    const int stage = GetParam();
    const std::string file = "stage" + std::to_string(stage) + "_bot.json";
    Replay replay = Replay::Load(std::string(INKFRONT_TEST_DATA) + "/" + file);
    ASSERT_EQ(replay.stage, stage);
    ASSERT_EQ(replay.result, "win");
    ReplayCheck check = VerifyReplay(replay);
    EXPECT_TRUE(check.equal) << "first difference at frame " << check.firstDifference.value_or(-1)
                             << "; the battle changed since the replay was recorded; if that "
                                "was meant, record it again with `inkfront sim --stage "
                             << stage << " --policy bot --seed 1 --record tests/headless/data/"
                             << file << "`";
    // Equality alone would not show how much was compared. The count must reach the number of
    // recorded hashes, so a check that ended early would fail here.
    EXPECT_EQ(check.matched, static_cast<int>(replay.hashes.size()));
    EXPECT_EQ(check.result.result, "win");
    EXPECT_EQ(check.result.frames, replay.frames);
}

// The generator replaces the default index in the test name, so a failure reads Stage6 or Stage10
// instead of 0 or 1.
INSTANTIATE_TEST_SUITE_P(Stages, CommittedReplayTest, ::testing::Values(6, 10),
                         [](const auto& info) { return "Stage" + std::to_string(info.param); });

// Shifts one stroke of a winning replay and checks that the hashes before it still match while the
// next one does not, which shows that a difference is located and not merely noticed.
TEST(ReplayTest, AChangedPointerIsFoundAtTheFirstHashAfterTheChange) {
    Replay replay = Replay::Load(kStage6);
    // Move the last stroke (a line of soldiers, drawn from its first frame on) sideways.
    int from = 0;
    // A stroke begins where a pressed sample follows a released one. The loop starts at 1 so that
    // entry i - 1 exists, and each later stroke overwrites the earlier one, which leaves the start
    // of the last stroke in from.
    for (size_t i = 1; i < replay.pointer.entries.size(); ++i)
        if (replay.pointer.entries[i].sample.down && !replay.pointer.entries[i - 1].sample.down)
            from = replay.pointer.entries[i].frame;
    // The change must come after the first hash, or there would be no matching hash before it to
    // count. This also catches a replay without a stroke, where from is still 0.
    ASSERT_GT(from, Replay::kHashInterval);
    // All samples from that frame on move by the same 40, so the stroke keeps its shape and timing
    // and differs in place alone.
    for (auto& e : replay.pointer.entries)
        if (e.frame >= from) e.sample.position.x += 40;
    ReplayCheck check = VerifyReplay(replay);
    EXPECT_FALSE(check.equal);
    ASSERT_TRUE(check.firstDifference);
    // Integer division rounds down to the last hash not affected, and adding 1 gives the next.
    // With an interval of 60, for example, a stroke starting at frame 130 gives (2 + 1) * 60 =
    // 180, and the hashes at 60 and 120 match, which is the count of 130 / 60 = 2 expected below.
    EXPECT_EQ(*check.firstDifference, (from / Replay::kHashInterval + 1) * Replay::kHashInterval);
    EXPECT_NE(check.recordedHash, check.replayedHash);
    EXPECT_EQ(check.matched, from / Replay::kHashInterval);
}

/// Plays as the bot and records as the desktop client does.
class ClientLikeRecording final : public PlayPolicy {
  public:
    // The recorder is given the level read back from the engine, not the options the run was
    // started with, so the test covers that way of finding the level.
    void Begin(engine::Engine& eng) override {
        _bot.Begin(eng);
        recorder.Begin(eng, ReplayLevel::Shown(eng));
    }
    // Passes the frame on to the bot alone. The recorder does its work after the frame, and the
    // callback given to RunLevel drives it.
    void BeforeFrame(engine::Engine& eng, int playFrame) override {
        _bot.BeforeFrame(eng, playFrame);
    }
    // Public because the test itself calls AfterFrame and Finish and then reads the replay.
    ReplayRecorder recorder;

  private:
    BotPolicy _bot;
};

// Uses a stage, seed and screen size of its own, so a value that was not recorded would show up in
// the comparisons or in the replayed hashes.
TEST(ReplayTest, ALevelRecordedLikeTheClientReplays) {
    LevelOptions options;
    options.stage = 5;
    options.seed = 42;
    options.maxFrames = 400;
    options.screenWidth = 720;
    options.screenHeight = 1280;
    ClientLikeRecording play;
    // The frame number counts from 0, so the last permitted call comes with frame 399, where 399 +
    // 1 equals maxFrames. AfterFrame goes before Finish so that this last frame is part of the
    // recording. A level that ended sooner would not reach Finish, which the assertion after the
    // run catches.
    LevelResult r = RunLevel(options, play, [&](engine::Engine& eng, int frame) {
        play.recorder.AfterFrame(eng);
        if (frame + 1 == options.maxFrames) play.recorder.Finish(eng);
    });
    ASSERT_TRUE(play.recorder.finished());
    const Replay& replay = play.recorder.replay();
    EXPECT_EQ(replay.stage, 5);
    EXPECT_EQ(replay.screenWidth, 720);
    EXPECT_EQ(replay.screenHeight, 1280);
    EXPECT_EQ(replay.seed, 42u);
    EXPECT_EQ(replay.result, r.result);
    EXPECT_EQ(replay.frames, 400);
    // The last hash stands at the final frame, so the end state of the battle is covered too.
    EXPECT_EQ(replay.hashes.back().first, 400);
    // Without pointer input the replay could match while testing nothing of the recorded strokes.
    EXPECT_GT(replay.pointer.entries.size(), 2u);

    // Through the file and back.
    auto file = std::filesystem::temp_directory_path() /
                ("inkfront_replay_test_" + std::to_string(::getpid()) + ".json");
    // The process id in the name keeps test processes that run side by side from overwriting each
    // other's file.
    replay.Save(file);
    Replay loaded = Replay::Load(file);
    std::filesystem::remove(file);
    // Comparing the JSON forms covers all that is written to the file in one step.
    EXPECT_EQ(loaded.ToJson(), replay.ToJson());
    // The loaded copy is verified, not the one in memory, so precision lost in the file would
    // appear as a differing hash.
    ReplayCheck check = VerifyReplay(loaded);
    EXPECT_TRUE(check.equal) << check.firstDifference.value_or(-1);
    EXPECT_EQ(check.matched, static_cast<int>(replay.hashes.size()));
}

// Checks both directions of the tuning values: accepted preferences end up in the replay in the
// type of their key, and unacceptable ones stop the run.
TEST(ReplayTest, TheTuningInForceIsRecordedInItsStoredForm) {
    LevelOptions options;
    // One frame is enough, since the tuning is what matters here; an idle level cannot be decided
    // by then, hence the timeout below.
    options.maxFrames = 1;
    // A float key written like an integer is still a float.
    options.prefs = {{"SoliderHp", "250"}, {"SoliderGenerateCost", "10"}};
    IdlePolicy idle;
    Replay replay;
    RecordLevel(options, idle, replay);
    EXPECT_TRUE(replay.tuning["SoliderHp"].is_number_float());
    EXPECT_EQ(replay.tuning["SoliderHp"].get<float>(), 250.0f);
    EXPECT_EQ(replay.tuning["SoliderGenerateCost"], 10);
    EXPECT_EQ(replay.tuning["CanonHp"].get<float>(), 300.0f);  // not stored: the default
    EXPECT_EQ(replay.result, "timeout");
    EXPECT_EQ(replay.frames, 1);

    // Values a level cannot take are refused before it starts.
    for (auto pref :
         std::vector<std::pair<std::string, std::string>>{{"SoliderGenerateCost", "5.5"},
                                                          {"SoliderGenerateCost", "99999999999"},
                                                          {"NoSuchKey", "1"},
                                                          {"SoliderHp", "abc"},
                                                          {"SoliderHp", "nan"},
                                                          {"SoliderHp", "inf"},
                                                          {"SoliderHp", "-200"},
                                                          {"SoliderHp", "0"},
                                                          {"MaxBattleFieldCount", "100000"},
                                                          {"BurningMaxGenerateCount", "2147483647"},
                                                          {"EnemySoliderDelayOffenceSec", "1e30"},
                                                          {"SoliderMoveToCastle", "2"},
                                                          {"CanonHp", ""}}) {
        // The list is replaced, not extended, so each run has a single bad pair to object to. The
        // pairs cover a fraction for a whole-number key, a number beyond 32 bits (99999999999 is
        // above 2147483647), an unknown key, text, values that are not finite, values out of range
        // and an empty value.
        options.prefs = {pref};
        EXPECT_THROW(RunLevel(options, idle), std::runtime_error)
            << pref.first << "=" << pref.second;
        // The same pair must also be refused in its key=value form, for example "SoliderHp=-200".
        EXPECT_THROW(ParsePref(pref.first + "=" + pref.second), std::runtime_error);
    }
}

TEST(ReplayTest, BadFilesNameTheBadValue) {
    const nlohmann::json good = Replay::Load(kStage6).ToJson();
    struct Case {
        const char* path;
        nlohmann::json value;
    };
    const Case cases[] = {
        {"/format", "something else"},
        {"/stage", 12},
        {"/screen", nlohmann::json::array({0, 1920})},
        {"/hashes/0/1", "not hex at all!!"},
        {"/tuning/SoliderHp", 200},
        {"/tuning/SoliderHp", 1e30},
        {"/tuning/MaxBattleFieldCount", 2147483647},
        {"/tuning/BurningMaxGenerateCount", -1},
        {"/hashes", nlohmann::json::array()},
        {"/prefs/0", nlohmann::json::array({"NoSuchKey", "1"})},
        {"/prefs/0", nlohmann::json::array({"SoliderHp", "nan"})},
        {"/result", "draw"},
        {"/prefs/0", nlohmann::json::array({"", "x"})},
        {"/frames", 2147483647},
        {"/frames", -1},
        {"/tuning/NoSuchKey", 1},
        {"/tuning/SoliderHp", nullptr},
        {"/creative", 5},
        {"/seed", -1},
        {"/pointer/frameCount", 100000},
    };
    for (const Case& c : cases) {
        nlohmann::json bad = good;
        if (std::string(c.path) == "/prefs/0")
            bad["prefs"] = nlohmann::json::array({c.value});
        else
            bad[nlohmann::json::json_pointer(c.path)] = c.value;
        try {
            Replay::FromJson(bad, "bad.json");
            ADD_FAILURE() << c.path << " was accepted";
        } catch (const engine::AssetError& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("bad.json: ") + c.path),
                      std::string::npos)
                << e.what();
        }
    }
    // Hashes must increase within the frames of play.
    nlohmann::json bad = good;
    bad["hashes"][1][0] = bad["hashes"][0][0];
    EXPECT_THROW(Replay::FromJson(bad, "bad.json"), engine::AssetError);
    // Every hash the frames call for must be there: dropping any one is refused.
    for (size_t drop : {size_t{0}, good["hashes"].size() / 2, good["hashes"].size() - 1}) {
        nlohmann::json fewer = good;
        fewer["hashes"].erase(drop);
        EXPECT_THROW(Replay::FromJson(fewer, "bad.json"), engine::AssetError) << drop;
    }
    // More hashes than the frames call for are refused before any is read.
    nlohmann::json more = good;
    for (int i = 0; i < 1000; ++i) more["hashes"].push_back(good["hashes"].back());
    EXPECT_THROW(Replay::FromJson(more, "bad.json"), engine::AssetError);
}

// A replay recorded before a tuning key existed lacks it: it loads, the key takes the table's
// fallback, and the level plays as it was recorded.
TEST(ReplayTest, AKeyTheFileLacksTakesItsFallback) {
    nlohmann::json old = Replay::Load(kStage6).ToJson();
    for (const char* key : {"EnemySoliderDelayOffenceSec", "MaxBattleFieldCount"}) {
        const HC::TuningKey* t = HC::FindTuningKey(key);
        ASSERT_NE(t, nullptr);
        ASSERT_EQ(old["tuning"][key].get<double>(), t->fallback) << key;
        old["tuning"].erase(key);
    }
    const Replay replay = Replay::FromJson(old, "old.json");
    EXPECT_EQ(replay.tuning["MaxBattleFieldCount"], 50);
    EXPECT_EQ(replay.tuning["EnemySoliderDelayOffenceSec"], 0.0);
    EXPECT_TRUE(VerifyReplay(replay).equal);
}

}  // namespace
