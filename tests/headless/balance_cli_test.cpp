// `inkfront balance` as a program: shards run as separate processes and merged give the rows of
// one run, and bad input is refused with one line before any level runs.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "headless/child_process.h"

using namespace inkfront::headless;

namespace {

// Both lists are taken by value, so the shared constants stay as they are and each call gets its
// own longer list.
std::vector<std::string> With(std::vector<std::string> args, std::vector<std::string> more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// Short levels: two stages, two seeds, 240 frames each...
const std::vector<std::string> kBase = {"balance",      "--stages", "1,3",    "--seeds", "1-2",
                                        "--max-frames", "240",      "--jobs", "2"};
// ...by two skills and a two-value sweep.
const std::vector<std::string> kRuns =
    With(kBase, {"--skill", "novice,expert", "--sweep", "SoliderHp=150:250:100"});

/// Runs the program through the shell with its standard error joined to its output.
ChildResult RunJoined(const std::vector<std::string>& args) {
    std::string command = "'" + std::string(INKFRONT_PROGRAM) + "'";
    // Single quotes keep the shell from reading anything special in an argument, so no argument
    // here may contain a single quote itself.
    for (const std::string& a : args) command += " '" + a + "'";
    // popen with "r" gives only standard output, and the refusal messages have to be seen wherever
    // they are written.
    command += " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) throw std::runtime_error("cannot start " + command);
    ChildResult r;
    std::array<char, 4096> buffer;
    // Reads until the program closes its output, so output longer than the buffer arrives in
    // pieces and is joined.
    for (size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
        r.out.append(buffer.data(), n);
    // pclose waits for the program and returns a wait status, not an exit code. A program that did
    // not exit normally is given 128, which cannot pass for the expected 2.
    const int status = ::pclose(pipe);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128;
    return r;
}

TEST(BalanceCliTest, FourShardsMergedGiveTheRowsOfOneRun) {
    const ChildResult whole = RunChild(INKFRONT_PROGRAM, With(kRuns, {"--json"}));
    ASSERT_EQ(whole.exitCode, 0);
    ASSERT_FALSE(whole.out.empty());
    const auto dir = std::filesystem::temp_directory_path() /
                     ("inkfront_balance_cli_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::vector<std::string> merge = {"balance", "--json", "--merge"};
    for (int k = 0; k < 4; ++k) {
        const ChildResult shard =
            RunChild(INKFRONT_PROGRAM, With(kRuns, {"--shard", std::to_string(k) + "/4"}));
        ASSERT_EQ(shard.exitCode, 0) << k;
        const auto file = dir / ("shard" + std::to_string(k) + ".jsonl");
        std::ofstream(file) << shard.out;
        merge.push_back(file.string());
    }
    const ChildResult merged = RunChild(INKFRONT_PROGRAM, merge);
    std::filesystem::remove_all(dir);
    EXPECT_EQ(merged.exitCode, 0);
    EXPECT_EQ(merged.out, whole.out);
    // Two stages by two skills by two sweep values.
    EXPECT_EQ(std::count(whole.out.begin(), whole.out.end(), '\n'), 8);
}

// One refused command line: the name for the test, the arguments added to kBase, and a piece of
// text the message must contain.
struct BadInput {
    const char* name;
    std::vector<std::string> args;
    const char* says;
};

class BadInputTest : public ::testing::TestWithParam<BadInput> {};

TEST_P(BadInputTest, IsRefusedBeforeAnyRun) {
    // A merge plays nothing: it takes none of the runs' options.
    const bool merge = GetParam().args.front() == "--merge";
    const ChildResult r =
        RunJoined(With(merge ? std::vector<std::string>{"balance"} : kBase, GetParam().args));
    EXPECT_EQ(r.exitCode, 2) << r.out;
    EXPECT_EQ(r.out.find("inkfront balance: "), 0u) << r.out;
    EXPECT_NE(r.out.find(GetParam().says), std::string::npos) << r.out;
    // One line and nothing else: no run started.
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadInputTest,
    ::testing::Values(
        BadInput{"UnknownSkill", {"--skill", "novice,master"}, "unknown skill \"master\""},
        BadInput{"SkillWithoutTheBot",
                 {"--policy", "idle", "--skill", "novice"},
                 "--skill is for --policy bot"},
        BadInput{"NotATuningKey", {"--sweep", "SoliderHealth=1:2:1"}, "is not a tuning key"},
        BadInput{"ZeroStep", {"--sweep", "CanonHp=1:9:0"}, "step must be above 0"},
        BadInput{"NegativeStep", {"--sweep", "CanonHp=1:9:-1"}, "step must be above 0"},
        BadInput{"TooManyPoints", {"--sweep", "CanonHp=1:20000:1"}, "more than 10000"},
        BadInput{"SweptAndGiven",
                 {"--sweep", "SoliderHp=1:2:1", "--pref", "SoliderHp=100"},
                 "SoliderHp is swept too"},
        BadInput{"ShardPastTheEnd", {"--shard", "4/4"}, "K must be below N"},
        BadInput{"MissingShardFile",
                 {"--merge", "no_such_shard.jsonl"},
                 "no_such_shard.jsonl: cannot be read"}),
    [](const ::testing::TestParamInfo<BadInput>& info) { return std::string(info.param.name); });

}  // namespace
