// Balance runs: stage and seed lists, the command line of each run, runs in parallel child
// processes (a stand-in program that prints result lines), and the summary per stage, skill and
// sweep point as a table, CSV, JSON lines and chart.
#include "headless/balance.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "headless/balance_plot.h"
#include "headless/child_process.h"

using namespace inkfront::headless;

namespace {

// A list is made of items split by commas, each a number or a range that includes both ends, so
// "1,3,5-6" gives 1, 3, 5, 6. The bad strings each break one rule: nothing at all, zero, a range
// that runs backwards, letters, an open range, an empty item, a negative number and one too large
// for an int. All must raise std::invalid_argument; the std::out_of_range that std::stoi throws
// for the last would fail the test.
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
    // A creative number other than 0 takes the place of the stage: {1, 2, 5} gives "--creative 2",
    // and its stage 1 is not passed in those two places.
    EXPECT_EQ(SimArguments({1, 2, 5}, options)[1], "--creative");
    EXPECT_EQ(SimArguments({1, 2, 5}, options)[2], "2");
    // The bot's skill, then the shared values, then the sweep point's (which wins).
    options.policy = "bot";
    // The skill goes between --json and the values. The run with the idle policy above names no
    // skill and gets no --skill.
    EXPECT_EQ(SimArguments({2, 0, 4, "novice", {{"CanonHp", "75"}}}, options),
              (std::vector<std::string>{"sim", "--stage", "2", "--policy", "bot", "--seed", "4",
                                        "--max-frames", "900", "--json", "--skill", "novice",
                                        "--pref", "SoliderHp=250.0", "--pref", "CanonHp=75"}));
}

// Builds the outcome of a finished run from just the numbers a case cares about. The hash defaults
// to 1, so runs that don't set it count as having ended alike.
LevelResult Result(const char* result, int frames, int placed = 10, int lost = 2,
                   float gauge = 1.0f, uint64_t hash = 1, int unspawned = 0) {
    LevelResult r;
    r.stateHash = hash;
    r.tents = 2;
    r.tentsUnspawned = unspawned;
    r.result = result;
    r.frames = frames;
    r.ownPlaced = placed;
    r.ownLost = lost;
    r.gaugeSpent = gauge;
    return r;
}

// Seven outcomes fall into four rows by stage, creative stage, skill and sweep point, in the order
// each group first appears. Stage 3's runs are split by the creative one, so grouping can't rely
// on neighbours. A run that names no skill is reported as expert.
TEST(BalanceTest, SummaryPerStage) {
    std::vector<BalanceOutcome> outcomes = {
        {{3, 0, 1}, Result("win", 600, 10, 0, 1.0f, 7, 2), ""},
        {{3, 0, 2}, Result("lose", 900, 20, 20, 2.0f, 8, 1), ""},
        {{1, 2, 1}, Result("win", 1000), ""},
        {{3, 0, 3}, Result("win", 700, 30, 4, 3.0f, 7), ""},
        {{3, 0, 4}, {}, "inkfront sim exited with status 2"},
        {{3, 0, 1, "novice"}, Result("lose", 500), ""},
        {{3, 0, 1, "expert", {{"SoliderHp", "150"}}}, Result("win", 400), ""},
    };
    // Result() takes no errors, so the one for the first run is set here; it becomes the row's
    // error count of 1.
    outcomes[0].result.errors = {"one error"};
    auto rows = Summarize(outcomes);
    ASSERT_EQ(rows.size(), 4u);
    const BalanceRow& s3 = rows[0];
    EXPECT_EQ(s3.label(), "stage 3");
    // The run that exited with status 2 still counts as a run, so the win rate is 2 of 4, or 0.5,
    // and not 2 of 3.
    EXPECT_EQ(s3.runs, 4);
    EXPECT_EQ(s3.wins, 2);
    EXPECT_EQ(s3.failures, 1);
    EXPECT_DOUBLE_EQ(s3.winRate, 0.5);
    // Only finished runs give frames: 600, 900 and 700 sort to a median of 700 and a worst of 900.
    EXPECT_DOUBLE_EQ(s3.medianFrames, 700);
    EXPECT_EQ(s3.worstFrames, 900);
    // These are means over the three finished runs: placed (10 + 20 + 30) / 3 = 20, lost (0 + 20 +
    // 4) / 3 = 8, gauge (1 + 2 + 3) / 3 = 2. The median lost would be 4, so the two can't be
    // confused.
    EXPECT_DOUBLE_EQ(s3.ownPlaced, 20);
    EXPECT_DOUBLE_EQ(s3.ownLost, 8);
    EXPECT_NEAR(s3.gaugeSpent, 2.0, 1e-9);
    EXPECT_EQ(s3.errors, 1);
    // Two of the three finished runs ended alike.
    EXPECT_EQ(s3.distinctRuns, 2);
    // Tents fallen before their first spawn: 2, 1 and 0, the median 1.
    EXPECT_DOUBLE_EQ(s3.medianTentsUnspawned, 1);
    // Two of the three finished runs lost a tent before its first spawn.
    EXPECT_DOUBLE_EQ(s3.tentsUnspawnedRuns, 2.0 / 3);
    EXPECT_EQ(rows[1].label(), "creative 2");
    EXPECT_DOUBLE_EQ(rows[1].winRate, 1.0);
    // Another skill and another sweep point are rows of their own.
    EXPECT_EQ(SeriesLabel(rows[2]), "novice");
    EXPECT_DOUBLE_EQ(rows[2].winRate, 0.0);
    EXPECT_EQ(SeriesLabel(rows[3]), "expert SoliderHp=150");
    EXPECT_EQ(rows[3].runs, 1);

    std::string csv = BalanceCsv(rows);
    // The header is compared in full, as a reader of the table depends on the names and order of
    // the columns.
    EXPECT_EQ(csv.substr(0, csv.find('\n')),
              "stage,creative,skill,sweep,runs,wins,failures,win_rate,median_frames,worst_frames,"
              "own_placed,own_lost,gauge_spent,distinct_runs,tents_unspawned,tents_unspawned_runs,"
              "errors");
    // The newlines at both ends pin a whole line. The empty fourth field is the sweep of a run
    // without one, and 0.6667 is 2 / 3 at four decimals.
    EXPECT_NE(csv.find("\n3,0,expert,,4,2,1,0.5000,700.0,900,20.00,8.00,2.000,2,1.0,0.6667,1\n"),
              std::string::npos)
        << csv;
    EXPECT_NE(csv.find("\n3,0,expert,SoliderHp=150,1,1,"), std::string::npos) << csv;
    std::string table = BalanceTable(rows);
    EXPECT_NE(table.find("stage 3"), std::string::npos);
    EXPECT_NE(table.find("(1 failed to run)"), std::string::npos);

    std::istringstream lines(BalanceJsonLines(rows));
    std::string line;
    std::getline(lines, line);
    nlohmann::json first = nlohmann::json::parse(line);
    EXPECT_EQ(first["stage"], 3);
    EXPECT_EQ(first["creative"], 0);
    EXPECT_EQ(first["skill"], "expert");
    EXPECT_EQ(first["runs"], 4);
    EXPECT_DOUBLE_EQ(first["win_rate"].get<double>(), 0.5);
    EXPECT_DOUBLE_EQ(first["median_frames"].get<double>(), 700);
    EXPECT_EQ(first["worst_frames"], 900);
    EXPECT_DOUBLE_EQ(first["own_placed"].get<double>(), 20);
    EXPECT_DOUBLE_EQ(first["own_lost"].get<double>(), 8);
    EXPECT_EQ(first["distinct_runs"], 2);
    EXPECT_DOUBLE_EQ(first["tents_unspawned"].get<double>(), 1);
    EXPECT_DOUBLE_EQ(first["tents_unspawned_runs"].get<double>(), 2.0 / 3);
    EXPECT_EQ(first["errors"], 1);
    // The first line is already read, so three more reads reach the fourth row, the sweep point's.
    // Its value was given as the text "150" and must come out as a JSON number.
    for (int i = 0; i < 3; ++i) std::getline(lines, line);
    EXPECT_EQ(nlohmann::json::parse(line)["sweep"], nlohmann::json({{"SoliderHp", 150}}));

    // The chart: one line per series in each of the three panels, the creative stage's win at
    // the top of the win rate panel (y 36), stage 3's half way down (36 + 160 / 2); in the
    // lowest panel (its base at 36 + 3 * 160 + 2 * 48), stage 3's two runs of three that lost a
    // tent before its first spawn.
    std::string svg = BalancePlotSvg(rows);
    // With a start of 0, rfind tries only the beginning of the text, so this checks that the chart
    // opens with the svg tag.
    EXPECT_EQ(svg.rfind("<svg", 0), 0u);
    size_t polylines = 0;
    for (size_t at = svg.find("<polyline"); at != std::string::npos;
         at = svg.find("<polyline", at + 1))
        ++polylines;
    // The three series are expert, novice and expert SoliderHp=150; the last two have a single
    // point each and still get their line in every panel.
    EXPECT_EQ(polylines, 3 * 3u);
    EXPECT_NE(svg.find("cy=\"36\" r=\"3\" fill=\"#d0021b\"><title>creative 2 expert: 1.00<"),
              std::string::npos);
    EXPECT_NE(svg.find("cy=\"116\" r=\"3\" fill=\"#d0021b\"><title>stage 3 expert: 0.50<"),
              std::string::npos);
    // The panel's base is 36 + 480 + 96 = 612, and 2 / 3 of its height of 160 is 106.67, which
    // puts the point at 505.33, written as 505.
    EXPECT_NE(svg.find("cy=\"505\" r=\"3\" fill=\"#d0021b\"><title>stage 3 expert: 0.67<"),
              std::string::npos);
    EXPECT_NE(svg.find(">expert SoliderHp=150</text>"), std::string::npos);
    EXPECT_NE(svg.find(">C2<"), std::string::npos);
}

TEST(BalanceTest, ResultLines) {
    LevelResult r = ParseSimResult(
        R"({"enemy_castle_hp":0.0,"enemy_lost":6,"errors":["E"],"frames":1056,"gauge_spent":1.5,)"
        R"("level":1,"own_castle_hp":2000.0,"own_lost":1,"own_placed":40,"result":"win","stage":1,)"
        R"("tents":3,"tents_unspawned":1,"state_hash":"00000000000000ff"})");
    EXPECT_EQ(r.result, "win");
    EXPECT_EQ(r.frames, 1056);
    EXPECT_EQ(r.ownPlaced, 40);
    EXPECT_EQ(r.errors, std::vector<std::string>{"E"});
    EXPECT_EQ(r.stateHash, 0xffu);
    EXPECT_EQ(r.tents, 3);
    EXPECT_EQ(r.tentsUnspawned, 1);
    // Writing the result out and reading it back must keep the hash, which travels as hexadecimal
    // text: "00000000000000ff" is 255.
    EXPECT_EQ(ParseSimResult(LevelResultJson(r).dump()).stateHash, r.stateHash);
    // Text that isn't JSON and JSON that lacks fields both have to end in std::runtime_error. The
    // JSON library's own exceptions don't derive from it, so they can't simply pass through.
    EXPECT_THROW(ParseSimResult("stage 1 level 1 result win frames 10"), std::runtime_error);
    EXPECT_THROW(ParseSimResult(R"({"result":"win"})"), std::runtime_error);
}

/// A stand-in for `inkfront`: prints a result line made of its stage and seed arguments, and
/// fails for seed 3.
std::filesystem::path FakeSim() {
    // The process id in the name keeps test processes running at the same time from overwriting
    // each other's script.
    auto path = std::filesystem::temp_directory_path() /
                ("inkfront_fake_sim_" + std::to_string(::getpid()) + ".sh");
    std::ofstream out(path);
    // The script reads its arguments by position: $3 is the stage and $7 the seed, so a change to
    // the order in SimArguments breaks it. Frames are stage * 100 + seed, as 504 for stage 5 and
    // seed 4. The log line goes to the error stream and must not disturb the result. Seeds need to
    // be one digit to keep the hash at its length.
    out << "#!/bin/sh\n"
           "# sim --stage N --policy P --seed S ...\n"
           "[ \"$7\" = 3 ] && exit 3\n"
           "echo '[info] a log line that is not the result' >&2\n"
           "echo "
           "\"{\\\"stage\\\":$3,\\\"level\\\":$3,\\\"result\\\":\\\"win\\\",\\\"frames\\\":$(($3 * "
           "100 + $7)),"
           "\\\"own_placed\\\":10,\\\"own_lost\\\":1,\\\"enemy_lost\\\":5,\\\"own_castle_hp\\\":"
           "2000.0,"
           "\\\"enemy_castle_hp\\\":0.0,\\\"gauge_spent\\\":1.5,\\\"tents\\\":1,"
           "\\\"tents_unspawned\\\":0,\\\"state_hash\\\":"
           "\\\"000000000000000$7\\\",\\\"errors\\\":[]}\"\n";
    // Closed before anyone runs it: the text must be on disk, and Linux refuses to execute a file
    // still open for writing.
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
    // The callback's number counts finished runs, so it climbs from 1 to 8 whichever child ends
    // first.
    std::vector<int> done;
    auto outcomes =
        RunBalance(runs, options, [&](const BalanceOutcome&, int n) { done.push_back(n); });
    // The script can go only now, since each of the eight runs starts it anew.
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
        // The frames differ for each pair of stage and seed, so a result stored under the wrong
        // run would show here.
        EXPECT_EQ(outcomes[i].result.frames, runs[i].stage * 100 + static_cast<int>(runs[i].seed));
    }
    auto rows = Summarize(outcomes);
    EXPECT_EQ(rows[0].failures, 1);
    // Stage 2 wins with seeds 1, 2 and 4 and fails with 3, which makes 3 of 4.
    EXPECT_DOUBLE_EQ(rows[0].winRate, 0.75);
}

// RunChild throws when the program can't be started, while RunBalance turns the same trouble into
// the failure text of that run and still returns an outcome for it.
TEST(BalanceTest, AProgramThatCannotStartIsAFailureOfItsRun) {
    BalanceOptions options;
    options.program = std::filesystem::temp_directory_path() / "no_such_inkfront_program";
    auto outcomes = RunBalance({{1, 0, 1}}, options);
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_NE(outcomes[0].failure, "");
    EXPECT_THROW(RunChild(options.program, {}), std::runtime_error);
}

}  // namespace
