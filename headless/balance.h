/// Balance runs: many levels played headless, each in a child process of `inkfront sim --json`
/// (so that every run has its own engine, log and error count), several at a time, summed up
/// per stage, bot skill and sweep point: win rate, median and worst frames to a result, own
/// soldiers placed and lost, gauge spent, runs that played out differently. The summary prints
/// as a table or JSON lines, writes as CSV and draws as a small SVG chart.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "headless/level_runner.h"

namespace inkfront::headless {

/// Tuning values given to a run, "KEY", "VALUE" in the order of the sweeps.
using SweepPoint = std::vector<std::pair<std::string, std::string>>;

/// One level to run.
struct BalanceRun {
    int stage = 1;     // regular stage (when creative is 0)
    int creative = 0;  // creative stage, 0 for a regular one
    uint64_t seed = 1;
    /// The bot's skill; empty for another policy.
    std::string skill = "expert";
    /// The sweep point, set after the shared preference values.
    SweepPoint sweep;
};

/// What every run shares.
struct BalanceOptions {
    /// The `inkfront` program that runs the levels.
    std::filesystem::path program;
    std::string policy = "bot";
    int maxFrames = 20 * 60 * 60;
    /// "KEY=VALUE" preference values for every run.
    std::vector<std::string> prefs;
    /// Runs at a time.
    int jobs = 1;
    /// The folder for what each run's services record (`inkfront sim --data-dir`); empty: each
    /// run's own temporary one.
    std::string dataDir;
};

/// One run's outcome; `failure` is set (and `result` empty) when the run did not finish.
struct BalanceOutcome {
    BalanceRun run;
    LevelResult result;
    std::string failure;
};

/// The summary of one stage for one skill at one sweep point.
struct BalanceRow {
    int stage = 0;
    int creative = 0;
    std::string skill;
    SweepPoint sweep;
    int runs = 0;
    int wins = 0;
    /// Runs that failed to run (the program failed or printed no result).
    int failures = 0;
    double winRate = 0;
    /// Frames of play until the result (a timeout counts its frames), over the finished runs.
    double medianFrames = 0;
    int worstFrames = 0;
    /// Means per finished run.
    double ownPlaced = 0, ownLost = 0, gaugeSpent = 0;
    /// Finished runs whose final battle states differ from each other's.
    int distinctRuns = 0;
    /// Tents that fell before their first spawn, the median over the finished runs.
    double medianTentsUnspawned = 0;
    /// The share of the finished runs in which a tent fell before its first spawn.
    double tentsUnspawnedRuns = 0;
    /// Error lines logged, summed over the runs.
    int errors = 0;
    /// "stage 3" or "creative 2".
    std::string label() const;
};

/// The most numbers one list (stages, seeds) may hold.
inline constexpr size_t kMaxListNumbers = 10000;
/// The most levels one balance run plays: a day on a large machine.
inline constexpr size_t kMaxBalanceRuns = 100000;

/// Parses a list of numbers such as "1-11" or "1,3,5-7" (each from 1 up, at most
/// kMaxListNumbers of them); throws std::invalid_argument with the text on a bad list.
std::vector<int> ParseNumberList(const std::string& text);

/// The command line arguments of `inkfront sim` for one run (without the program).
std::vector<std::string> SimArguments(const BalanceRun& run, const BalanceOptions& options);
/// The result as `inkfront sim --json` prints it.
nlohmann::json LevelResultJson(const LevelResult& result);
/// Reads what LevelResultJson wrote; throws std::runtime_error when it is not that.
LevelResult LevelResultFromJson(const nlohmann::json& json);
/// Reads the JSON line that `inkfront sim --json` prints; throws std::runtime_error when it is
/// not one.
LevelResult ParseSimResult(const std::string& jsonLine);

/// Runs every level, `options.jobs` child processes at a time; `progress` is called on the
/// calling thread after each run with the runs done so far. Outcomes come in the order of `runs`.
std::vector<BalanceOutcome> RunBalance(
    const std::vector<BalanceRun>& runs, const BalanceOptions& options,
    const std::function<void(const BalanceOutcome&, int done)>& progress = {});

/// One row per stage, skill and sweep point, in the order they first appear in `outcomes`.
std::vector<BalanceRow> Summarize(const std::vector<BalanceOutcome>& outcomes);

/// The rows as an aligned text table with a header line.
std::string BalanceTable(const std::vector<BalanceRow>& rows);
/// The rows as CSV with a header line.
std::string BalanceCsv(const std::vector<BalanceRow>& rows);
/// One JSON object per row, one a line.
std::string BalanceJsonLines(const std::vector<BalanceRow>& rows);
/// "novice SoliderHp=150": what tells a row's series apart (skill and sweep point).
std::string SeriesLabel(const BalanceRow& row);

}  // namespace inkfront::headless
