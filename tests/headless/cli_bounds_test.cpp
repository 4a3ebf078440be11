// Input that would overflow, allocate without bound or block is refused by the `inkfront` program
// in one line with status 2: counts read from files and the command line are bounded before
// anything is made of them, a path opened for reading is a regular file, and a path the system
// refuses ends the command with a line rather than an abort.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "game/definitions/tuning_keys.h"
#include "headless/child_process.h"
#include "support/temp_assets.h"

using namespace inkfront::headless;

namespace {

std::filesystem::path Program() {
    return INKFRONT_PROGRAM;
}

// Runs the real program once per row and asks for status 2, the expected words and no abort.
TEST(CliBoundsTest, HugeCountsBadPathsAndFifosEndInOneLine) {
    testsupport::TempDir dir;
    const nlohmann::json good =
        nlohmann::json::parse(std::ifstream(std::string(INKFRONT_TEST_DATA) + "/stage6_bot.json"));
    // Writes a copy of a good replay with one value changed and returns its path, so that value
    // alone can be the reason for a refusal. A JSON pointer to a missing key adds it, as with
    // NoSuchKey. Each call needs a file name of its own, because all the files are written while
    // the table is built, before the first child starts.
    auto replayWith = [&](const std::string& name, const std::string& pointer,
                          nlohmann::json value) {
        nlohmann::json bad = good;
        bad[nlohmann::json::json_pointer(pointer)] = std::move(value);
        const std::string file = (dir.path() / name).string();
        std::ofstream(file) << bad.dump();
        return file;
    };
    // Opening a fifo for reading waits until someone opens it for writing, and nobody does here. A
    // program that opened it before checking its type would hang.
    const std::string fifo = (dir.path() / "shard.fifo").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // At 10005 characters this is longer than Linux accepts for a path, so even asking about it
    // fails, and the std::filesystem calls that take no error code would throw.
    const std::string longPath = "/tmp/" + std::string(10000, 'a');

    struct Row {
        std::vector<std::string> args;
        std::vector<std::string> environment;
        std::string said;
    };
    // Some rows pass one limit to reach the next: 11 stages, 10000 seeds and 2 skills are each
    // allowed, but make 220000 runs. The good.json rows set the seed to its own value, so only
    // --compare-dump is at fault. The last three numbers would round to 1, 100000 and 600 as
    // floats, so they must be checked before any rounding.
    const Row rows[] = {
        {{"replay", replayWith("frames.json", "/frames", 2147483647)},
         {},
         "/frames: expected a whole number from 0 to"},
        {{"replay", replayWith("key.json", "/tuning/NoSuchKey", 1)},
         {},
         "/tuning/NoSuchKey: not a tuning key"},
        {{"validate"}, {"INKFRONT_ASSETS=/etc/hostname"}, "not a folder of assets"},
        {{"validate"}, {"INKFRONT_ASSETS=" + longPath}, "not a folder of assets"},
        {{"sim", "--max-frames", "5"}, {"INKFRONT_ASSETS=" + longPath}, "inkfront sim"},
        {{"balance", "--stages", "1", "--seeds", "1-999999999"}, {}, "more than 10000 numbers"},
        {{"balance", "--stages", "1-11", "--seeds", "1-10000", "--skill", "novice,expert"},
         {},
         "runs, more than 100000"},
        {{"balance", "--merge", fifo}, {}, "not a regular file"},
        {{"balance", "--merge", dir.path().string()}, {}, "not a regular file"},
        {{"replay", replayWith("good.json", "/seed", good["seed"]), "--compare-dump", fifo},
         {},
         "--compare-dump " + fifo + ": not a regular file"},
        {{"replay", replayWith("good2.json", "/seed", good["seed"]), "--compare-dump",
          dir.path().string()},
         {},
         "not a regular file"},
        {{"sim", "--pref", "SoliderHp=0.99999999"}, {}, "SoliderHp wants a number"},
        {{"sim", "--pref", "CanonHp=100000.001"}, {}, "CanonHp wants a number"},
        {{"sim", "--pref", "EnemySoliderDelayOffenceSec=600.00001"},
         {},
         "EnemySoliderDelayOffenceSec wants a number"},
    };
    for (const Row& r : rows) {
        std::string line;
        // Arguments are cut to 80 characters to keep the trace readable.
        for (const auto& a : r.args) line += a.substr(0, 80) + " ";
        SCOPED_TRACE(line);
        ChildOptions options;
        options.collectErrors = true;
        options.environment = r.environment;
        const ChildResult result = RunChild(Program(), r.args, options);
        EXPECT_EQ(result.exitCode, 2) << result.out;
        EXPECT_NE(result.out.find(r.said), std::string::npos) << result.out;
        // These are the words the GNU C++ library prints when an exception is never caught.
        EXPECT_EQ(result.out.find("terminate called"), std::string::npos) << result.out;
    }
}

// The fewest soldiers per side the tuning accepts still give every stage enough hit and death
// effects for the bot's battle; one fewer is refused before anything plays.
TEST(CliBoundsTest, TheFewestSoldiersAcceptedPlayEveryStageWithoutRunningOutOfEffects) {
    // The limit is read from the tuning table, so the test follows when it changes.
    const int fewest = static_cast<int>(HC::FindTuningKey("MaxBattleFieldCount")->min);
    const std::string pref = "MaxBattleFieldCount=" + std::to_string(fewest);
    std::vector<std::vector<std::string>> stages;
    for (int s = 1; s <= 11; ++s) stages.push_back({"--stage", std::to_string(s)});
    for (int c = 1; c <= 4; ++c) stages.push_back({"--creative", std::to_string(c)});
    for (const auto& stage : stages) {
        SCOPED_TRACE(stage[0] + " " + stage[1]);
        std::vector<std::string> args = {"sim", stage[0], stage[1], "--policy",
                                         "bot", "--pref", pref,     "--json"};
        // Error output isn't collected here, since the whole of result.out is parsed as one JSON
        // object. The status is asserted first, so a failed run stops the test before parsing.
        const ChildResult result = RunChild(Program(), args, {});
        ASSERT_EQ(result.exitCode, 0) << result.out;
        const nlohmann::json level = nlohmann::json::parse(result.out);
        EXPECT_EQ(level["errors"], nlohmann::json::array()) << level["errors"].dump();
    }
    ChildOptions options;
    options.collectErrors = true;
    const ChildResult fewer = RunChild(
        Program(), {"sim", "--pref", "MaxBattleFieldCount=" + std::to_string(fewest - 1), "--json"},
        options);
    EXPECT_EQ(fewer.exitCode, 2);
    // Comparing the whole output also shows that no level result was printed, although --json
    // asked for one.
    EXPECT_EQ(fewer.out, "inkfront sim: --pref MaxBattleFieldCount wants an integer from " +
                             std::to_string(fewest) + " to 500, got \"" +
                             std::to_string(fewest - 1) + "\"\n");
}

}  // namespace
