// Balance runs: stage and seed lists, the command line of each run, runs in parallel child
// processes (a stand-in program that prints result lines), and the per-stage summary as a
// table, CSV and chart.
#include "headless/balance.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>

#include "headless/child_process.h"

using namespace inkfront::headless;

namespace {

TEST(BalanceTest, NumberLists) {
    EXPECT_EQ(ParseNumberList("1-3"), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(ParseNumberList("1,3,5-6"), (std::vector<int>{1, 3, 5, 6}));
    EXPECT_EQ(ParseNumberList("4"), (std::vector<int>{4}));
    for (const char* bad : {"", "0", "3-1", "a", "1-", "1,,2", "-2", "99999999999"})
        EXPECT_THROW(ParseNumberList(bad), std::invalid_argument) << bad;
}

TEST(BalanceTest, EachRunIsOneSimCommand) {
    BalanceOptions options;
    options.policy = "idle";
    options.maxFrames = 900;
    options.prefs = {"SoliderHp=250.0"};
    EXPECT_EQ(
        SimArguments({7, 0, 3}, options),
        (std::vector<std::string>{"sim", "--stage", "7", "--policy", "idle", "--seed", "3",
                                  "--max-frames", "900", "--json", "--pref", "SoliderHp=250.0"}));
    EXPECT_EQ(SimArguments({1, 2, 5}, options)[1], "--creative");
    EXPECT_EQ(SimArguments({1, 2, 5}, options)[2], "2");
}

LevelResult Result(const char* result, int frames, int placed = 10, int lost = 2,
                   float gauge = 1.0f) {
    LevelResult r;
    r.result = result;
    r.frames = frames;
    r.ownPlaced = placed;
    r.ownLost = lost;
    r.gaugeSpent = gauge;
    return r;
}

TEST(BalanceTest, SummaryPerStage) {
    std::vector<BalanceOutcome> outcomes = {
        {{3, 0, 1}, Result("win", 600, 10, 0, 1.0f), ""},
        {{3, 0, 2}, Result("lose", 900, 20, 20, 2.0f), ""},
        {{1, 2, 1}, Result("win", 1000), ""},
        {{3, 0, 3}, Result("win", 700, 30, 4, 3.0f), ""},
        {{3, 0, 4}, {}, "inkfront sim exited with status 2"},
    };
    outcomes[0].result.errors = {"one error"};
    auto rows = Summarize(outcomes);
    ASSERT_EQ(rows.size(), 2u);
    const BalanceRow& s3 = rows[0];
    EXPECT_EQ(s3.label(), "stage 3");
    EXPECT_EQ(s3.runs, 4);
    EXPECT_EQ(s3.wins, 2);
    EXPECT_EQ(s3.failures, 1);
    EXPECT_DOUBLE_EQ(s3.winRate, 0.5);
    EXPECT_DOUBLE_EQ(s3.medianFrames, 700);
    EXPECT_EQ(s3.worstFrames, 900);
    EXPECT_DOUBLE_EQ(s3.ownPlaced, 20);
    EXPECT_DOUBLE_EQ(s3.ownLost, 8);
    EXPECT_NEAR(s3.gaugeSpent, 2.0, 1e-9);
    EXPECT_EQ(s3.errors, 1);
    EXPECT_EQ(rows[1].label(), "creative 2");
    EXPECT_DOUBLE_EQ(rows[1].winRate, 1.0);

    std::string csv = BalanceCsv(rows);
    EXPECT_EQ(csv.substr(0, csv.find('\n')),
              "stage,creative,runs,wins,failures,win_rate,median_frames,worst_frames,own_placed,"
              "own_lost,gauge_spent,errors");
    EXPECT_NE(csv.find("\n3,0,4,2,1,0.5000,700.0,900,20.00,8.00,2.000,1\n"), std::string::npos)
        << csv;
    std::string table = BalanceTable(rows);
    EXPECT_NE(table.find("stage 3"), std::string::npos);
    EXPECT_NE(table.find("(1 failed to run)"), std::string::npos);

    // The chart: a full bar for the creative stage (height of the whole plot), half a bar for
    // stage 3, and one point of the duration line per stage.
    std::string svg = BalancePlotSvg(rows);
    EXPECT_EQ(svg.rfind("<svg", 0), 0u);
    EXPECT_NE(svg.find("height=\"200\" fill=\"#4a90d9\""), std::string::npos);
    EXPECT_NE(svg.find("height=\"100\" fill=\"#4a90d9\""), std::string::npos);
    EXPECT_NE(svg.find("<polyline"), std::string::npos);
    EXPECT_NE(svg.find(">C2<"), std::string::npos);
}

TEST(BalanceTest, ResultLines) {
    LevelResult r = ParseSimResult(
        R"({"enemy_castle_hp":0.0,"enemy_lost":6,"errors":["E"],"frames":1056,"gauge_spent":1.5,)"
        R"("level":1,"own_castle_hp":2000.0,"own_lost":1,"own_placed":40,"result":"win","stage":1})");
    EXPECT_EQ(r.result, "win");
    EXPECT_EQ(r.frames, 1056);
    EXPECT_EQ(r.ownPlaced, 40);
    EXPECT_EQ(r.errors, std::vector<std::string>{"E"});
    EXPECT_THROW(ParseSimResult("stage 1 level 1 result win frames 10"), std::runtime_error);
    EXPECT_THROW(ParseSimResult(R"({"result":"win"})"), std::runtime_error);
}

/// A stand-in for `inkfront`: prints a result line made of its stage and seed arguments, and
/// fails for seed 3.
std::filesystem::path FakeSim() {
    auto path = std::filesystem::temp_directory_path() /
                ("inkfront_fake_sim_" + std::to_string(::getpid()) + ".sh");
    std::ofstream out(path);
    out << "#!/bin/sh\n"
           "# sim --stage N --policy P --seed S ...\n"
           "[ \"$7\" = 3 ] && exit 3\n"
           "echo '[info] a log line that is not the result' >&2\n"
           "echo "
           "\"{\\\"stage\\\":$3,\\\"level\\\":$3,\\\"result\\\":\\\"win\\\",\\\"frames\\\":$(($3 * "
           "100 + $7)),"
           "\\\"own_placed\\\":10,\\\"own_lost\\\":1,\\\"enemy_lost\\\":5,\\\"own_castle_hp\\\":"
           "2000.0,"
           "\\\"enemy_castle_hp\\\":0.0,\\\"gauge_spent\\\":1.5,\\\"errors\\\":[]}\"\n";
    out.close();
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    return path;
}

TEST(BalanceTest, RunsInParallelChildProcessesInOrder) {
    BalanceOptions options;
    options.program = FakeSim();
    options.jobs = 3;
    std::vector<BalanceRun> runs;
    for (int stage : {2, 5})
        for (uint64_t seed : {1, 2, 3, 4}) runs.push_back({stage, 0, seed});
    std::vector<int> done;
    auto outcomes =
        RunBalance(runs, options, [&](const BalanceOutcome&, int n) { done.push_back(n); });
    std::filesystem::remove(options.program);
    ASSERT_EQ(outcomes.size(), runs.size());
    EXPECT_EQ(done, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    for (size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(outcomes[i].run.stage, runs[i].stage);
        if (runs[i].seed == 3) {
            EXPECT_EQ(outcomes[i].failure, "inkfront sim exited with status 3");
            continue;
        }
        EXPECT_EQ(outcomes[i].failure, "");
        EXPECT_EQ(outcomes[i].result.frames, runs[i].stage * 100 + static_cast<int>(runs[i].seed));
    }
    auto rows = Summarize(outcomes);
    EXPECT_EQ(rows[0].failures, 1);
    EXPECT_DOUBLE_EQ(rows[0].winRate, 0.75);
}

TEST(BalanceTest, AProgramThatCannotStartIsAFailureOfItsRun) {
    BalanceOptions options;
    options.program = std::filesystem::temp_directory_path() / "no_such_inkfront_program";
    auto outcomes = RunBalance({{1, 0, 1}}, options);
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_NE(outcomes[0].failure, "");
    EXPECT_THROW(RunChild(options.program, {}), std::runtime_error);
}

}  // namespace
