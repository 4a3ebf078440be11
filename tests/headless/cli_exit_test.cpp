// The `inkfront` program's exit status for input it must refuse: a bad --pref (2), a command line
// the parser refuses or an option that would change nothing (2), a replay that checks less than it
// claims (2), an output file that cannot be written (1, before any play).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "headless/child_process.h"
#include "support/temp_assets.h"

using namespace inkfront::headless;

namespace {

// The program built beside the tests (the build makes it first).
std::filesystem::path Program() {
    return INKFRONT_PROGRAM;
}

// Only the exit status is compared here; the wording of refusals is checked by the tests further
// down.
TEST(CliExitTest, RefusedInputAndUnwritableOutputEndWithTheirStatus) {
    // Stops at once if the program wasn't built, as every row below would fail for that one
    // reason.
    ASSERT_TRUE(std::filesystem::exists(Program())) << Program();
    testsupport::TempDir dir;
    nlohmann::json replay =
        nlohmann::json::parse(std::ifstream(std::string(INKFRONT_TEST_DATA) + "/stage6_bot.json"));
    // Without hashes the replay has nothing to compare its play with, so it must be refused with 2
    // and not reported as a match.
    replay["hashes"] = nlohmann::json::array();
    const std::string noHashes = (dir.path() / "no_hashes.json").string();
    std::ofstream(noHashes) << replay.dump();
    const std::string recording =
        std::string(INKFRONT_TEST_DATA) + "/../../e2e/data/stage1_win.json";
    // This folder is never created, so no file can be opened under it. Unlike a folder without
    // write permission, that holds for a test run as root too.
    const std::string missing = (dir.path() / "no" / "such" / "folder").string();

    struct Row {
        std::vector<std::string> args;
        int status;
    };
    // Several rows come in pairs that differ in one thing. --skill is refused alone and accepted
    // with the bot policy; --input plays alone and is refused beside a policy. Status 1 is kept
    // for outputs that can't be written, among them a frame log whose path is a folder. The five
    // frames keep the runs that do play short.
    const Row rows[] = {
        {{"sim", "--max-frames", "5", "--pref", "SoliderHp=150"}, 0},
        {{"sim", "--max-frames", "5", "--pref", "SoliderHp=abc"}, 2},
        {{"sim", "--max-frames", "5", "--pref", "SoliderHp=nan"}, 2},
        {{"sim", "--max-frames", "5", "--pref", "NoSuchKey=1"}, 2},
        {{"sim", "--max-frames", "5", "--pref", "MaxBattleFieldCount=100000"}, 2},
        {{"sim", "--max-frames", "5", "--record", missing + "/replay.json"}, 1},
        {{"sim", "--max-frames", "5", "--skill", "novice"}, 2},
        {{"sim", "--max-frames", "5", "--policy", "idle", "--trace"}, 2},
        {{"sim", "--max-frames", "5", "--policy", "bot", "--skill", "novice"}, 0},
        {{"sim", "--max-frames", "5", "--input", recording, "--policy", "bot"}, 2},
        {{"sim", "--max-frames", "5", "--input", recording}, 0},
        {{"sim", "--stage", "12"}, 2},
        {{"sim", "--no-such-option"}, 2},
        {{"no-such-command"}, 2},
        {{"balance", "--jobs", "0"}, 2},
        {{"replay"}, 2},
        {{"sim", "--help"}, 0},
        {{"--version"}, 0},
        {{"replay", noHashes}, 2},
        {{"balance", "--stages", "1", "--seeds", "1", "--csv", missing + "/table.csv"}, 1},
        {{"play", "--frames", "5", "--frame-log", missing + "/frames.csv"}, 1},
        {{"play", "--frames", "5", "--frame-log", dir.path().string()}, 1},
    };
    for (const Row& r : rows) {
        std::string line;
        for (const auto& a : r.args) line += a + " ";
        SCOPED_TRACE(line);
        EXPECT_EQ(RunChild(Program(), r.args).exitCode, r.status);
    }
}

}  // namespace

namespace {

/// A command line refused before anything runs: exit 2, the message first.
struct Refusal {
    std::vector<std::string> args;
    // The message without the program's name in front, up to the end of its line.
    std::string said;
};

// Runs each command line and checks the shape of its answer as well as its words. The error output
// is collected, because the refusal is looked for in result.out.
void ExpectRefused(const std::vector<Refusal>& rows) {
    ChildOptions withErrors;
    withErrors.collectErrors = true;
    for (const auto& r : rows) {
        ChildResult result = RunChild(Program(), r.args, withErrors);
        EXPECT_EQ(result.exitCode, 2) << r.said;
        // One line, naming the program (and the command) before what is wrong.
        EXPECT_EQ(result.out.find("inkfront"), 0u) << result.out;
        // The colon before and the newline after tie the message to the end of the line, so extra
        // words behind it would fail.
        EXPECT_NE(result.out.find(": " + r.said + "\n"), std::string::npos) << result.out;
        // A single newline means that no usage text follows the refusal.
        EXPECT_EQ(std::count(result.out.begin(), result.out.end(), '\n'), 1) << result.out;
    }
}

// The text must be a whole number to its end: "1.5" may not be read as 1.
TEST(CliExitTest, ACountOptionRefusesWhatIsNoCountInOnePlainLine) {
    ExpectRefused({
        {{"balance", "--jobs", "0"}, "--jobs: wants a whole number of 1 or more, got \"0\""},
        {{"sim", "--max-frames", "1.5"},
         "--max-frames: wants a whole number of 1 or more, got \"1.5\""},
        {{"play", "--frames", "ten"}, "--frames: wants a whole number of 1 or more, got \"ten\""},
        // The game's options without the word play are play's.
        {{"--frames", "ten"}, "--frames: wants a whole number of 1 or more, got \"ten\""},
    });
}

// The limits and the wording are the same for sim, play and the options given without a command.
// The -2 has to be taken as the value of --creative and not as another option.
TEST(CliExitTest, EveryCommandRefusesAStageOrCreativeStageOutsideItsRangeAlike) {
    ExpectRefused({
        {{"sim", "--stage", "12"}, "--stage: Value 12 not in range 1 to 11"},
        {{"play", "--stage", "0"}, "--stage: Value 0 not in range 1 to 11"},
        {{"sim", "--creative", "-2"}, "--creative: Value -2 not in range 1 to 4"},
        {{"play", "--creative", "5"}, "--creative: Value 5 not in range 1 to 4"},
        {{"--creative", "0"}, "--creative: Value 0 not in range 1 to 4"},
    });
}

TEST(CliExitTest, AReplayRefusesAStageOrCreativeStageForItPlaysItsOwn) {
    testsupport::TempDir dir;
    const std::string file = (dir.path() / "level.json").string();
    // Records a real replay first. If this failed, the refusals below could come from a missing
    // file and not from the options.
    ASSERT_EQ(RunChild(Program(), {"sim", "--stage", "2", "--max-frames", "60", "--record", file})
                  .exitCode,
              0);
    // The option stands before or after the file, with and without --watch. Creative stage 9 is
    // also outside 1 to 4, yet the replay's own message is expected, so that check has to come
    // before the range.
    ExpectRefused({
        {{"replay", file, "--stage", "3"}, "--stage: a replay plays the stage it was recorded on"},
        {{"replay", "--watch", "--creative", "2", file},
         "--creative: a replay plays the stage it was recorded on"},
        {{"replay", "--watch", "--close-at-end", file, "--creative", "9"},
         "--creative: a replay plays the stage it was recorded on"},
    });
}

}  // namespace
