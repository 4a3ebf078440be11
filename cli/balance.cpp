// `inkfront balance`: many levels headless, in parallel child processes, summed up per stage,
// bot skill and sweep point; or one shard of them, or the merge of the shards.
#include "headless/balance.h"

#include <fmt/format.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <thread>

#include "cli/commands.h"
#include "cli/count_check.h"
#include "cli/output_file.h"
#include "engine/core/errors.h"
#include "engine/core/file_read.h"
#include "game/definitions/game_define.h"
#include "headless/balance_plot.h"
#include "headless/balance_shard.h"
#include "headless/balance_sweep.h"
#include "headless/bot_skill.h"
#include "headless/level_runner.h"

namespace inkfront::cli {

namespace {

using namespace inkfront::headless;

/// A shard's JSON lines: a line of a few hundred bytes for each of at most kMaxBalanceRuns runs.
constexpr std::uintmax_t kMaxShardFileBytes = 64u << 20;

// The options as the user typed them. AddBalanceCommand binds each field to an option, so a value
// set here is the default when that option is left out. Number lists, skills and sweeps stay text
// until MakePlan parses them.
struct BalanceArgs {
    std::string stages;
    std::string creative;
    std::string seeds = "1-20";
    std::string policy = "bot";
    // Empty when not given: the expert alone.
    std::string skills;
    std::vector<std::string> sweeps;
    std::string shard;
    std::vector<std::string> merge;
    bool json = false;
    std::string csv;
    std::string plot;
    std::vector<std::string> prefs;
    // 72,000 frames: 20 minutes at 60 frames a second.
    int maxFrames = 20 * 60 * 60;
    // 0 stands for not given; RunCommand then takes the number of cores.
    int jobs = 0;
    std::string dataDir;
};

void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing flushes what is still buffered, so the check must come after it: a full disk may
    // only show up at this point.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + path);
}

// A shard's JSON lines: a regular file (a FIFO or a device would block or never end).
std::string ReadFile(const std::string& path) {
    // The error is thrown again with the option's name in front, so that the message on stderr
    // tells which argument was at fault.
    try {
        return engine::ReadRegularFile(path, kMaxShardFileBytes);
    } catch (const engine::AssetError& e) {
        throw std::invalid_argument(std::string("--merge ") + e.what());
    }
}

// Empty parts between commas are kept, a trailing comma adds none: "a,,b" gives "a", "" and "b",
// "a," gives only "a", and an empty text gives an empty list.
std::vector<std::string> SplitCommas(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream parts(text);
    for (std::string part; std::getline(parts, part, ',');) out.push_back(part);
    return out;
}

/// What the runs are made of, checked in full before any run starts.
struct Plan {
    // The settings the runs were made from; a shard prints them along with its outcomes.
    nlohmann::json json;
    // The order matters: a shard is a range of positions in this list.
    std::vector<BalanceRun> runs;
};

// Turns the typed options into the full list of runs, or throws before anything is played. The
// order of the list follows from the options alone, so shards started with the same options cut
// their slices from the same list.
Plan MakePlan(const BalanceArgs& args) {
    if (args.policy != "bot" && args.policy != "idle")
        throw std::invalid_argument("unknown policy \"" + args.policy + "\" (bot, idle)");
    if (args.policy != "bot" && !args.skills.empty())
        throw std::invalid_argument("--skill is for --policy bot");
    std::vector<std::string> skills;
    for (const std::string& name : SplitCommas(args.skills.empty() ? "expert" : args.skills))
        skills.emplace_back(FindBotSkill(name).name);
    if (skills.empty()) throw std::invalid_argument("--skill wants one of " + BotSkillNames());
    // An idle player has no skill, but one empty entry must remain: with an empty list the product
    // below would be 0 and the loop over skills would make no runs.
    if (args.policy != "bot") skills = {""};

    const std::vector<int> seeds = ParseNumberList(args.seeds);
    // Only when neither kind of stage is asked for do all regular stages play. With --creative 1-4
    // alone this text stays empty, so no regular stage is added to the creative ones.
    const std::string stageList = args.stages.empty() && args.creative.empty()
                                      ? "1-" + std::to_string(HC::GameDefine::MaxStageLevel)
                                      : args.stages;
    std::vector<int> stages, creative;
    if (!stageList.empty()) stages = ParseNumberList(stageList);
    for (int stage : stages)
        if (stage > HC::GameDefine::MaxStageLevel)
            throw std::invalid_argument("unknown stage " + std::to_string(stage) +
                                        " (stages are 1 to " +
                                        std::to_string(HC::GameDefine::MaxStageLevel) + ")");
    if (!args.creative.empty()) creative = ParseNumberList(args.creative);
    for (int c : creative)
        if (c > HC::GameDefine::MaxCreativeStageLevel)
            throw std::invalid_argument(
                "unknown creative stage " + std::to_string(c) + " (creative stages are 1 to " +
                std::to_string(HC::GameDefine::MaxCreativeStageLevel) + ")");

    std::vector<SweepAxis> axes;
    for (const std::string& s : args.sweeps) axes.push_back(ParseSweep(s));
    const std::vector<SweepPoint> grid = SweepGrid(axes);
    // A key may be fixed by --pref or varied by --sweep, not both: the two would give one run two
    // values for the same key.
    for (const std::string& p : args.prefs) {
        const std::string key = ParsePref(p).first;
        for (const SweepAxis& axis : axes)
            if (axis.key == key)
                throw std::invalid_argument("--pref " + p + ": " + key + " is swept too");
    }

    // The size is worked out before any run is built, so an oversized plan is refused without
    // filling memory. For example 5 sweep points, 11 stages, 3 skills and 20 seeds make 5 * 11 * 3
    // * 20 = 3300 runs.
    const size_t runs =
        grid.size() * (stages.size() + creative.size()) * skills.size() * seeds.size();
    if (runs > kMaxBalanceRuns)
        throw std::invalid_argument("the plan makes " + std::to_string(runs) + " runs, more than " +
                                    std::to_string(kMaxBalanceRuns));
    Plan plan;
    nlohmann::json sweep = nlohmann::json::array();
    // An axis becomes a two-element array of its key and its values, not an object member, which
    // keeps the axes in the order they were given.
    for (const SweepAxis& axis : axes) sweep.push_back({axis.key, axis.values});
    plan.json = {{"policy", args.policy}, {"skills", skills},
                 {"stages", stages},      {"creative", creative},
                 {"seeds", seeds},        {"sweep", sweep},
                 {"prefs", args.prefs},   {"max_frames", args.maxFrames}};
    // The skills of a stage side by side, each with all its seeds.
    for (const SweepPoint& point : grid) {
        // Appends the runs of one stage at the current sweep point. With skills novice and expert
        // and seeds 1-2 the order is novice 1, novice 2, expert 1, expert 2.
        auto add = [&](int stage, int creativeStage) {
            for (const std::string& skill : skills)
                for (int seed : seeds)
                    plan.runs.push_back(
                        {stage, creativeStage, static_cast<uint64_t>(seed), skill, point});
        };
        for (int stage : stages) add(stage, 0);
        // A creative run carries stage 1 as well. What tells it apart is a creative number above
        // 0, so code that names a run has to test that number first, as Progress::Done does.
        for (int c : creative) add(1, c);
    }
    return plan;
}

/// The summary of the outcomes: a table (or JSON lines) on standard output, CSV and SVG files.
void Report(const BalanceArgs& args, const std::vector<BalanceOutcome>& outcomes) {
    // The rows are computed once and shared by all outputs. Standard output comes first, so the
    // table is already printed if writing a file then throws.
    auto rows = Summarize(outcomes);
    std::cout << (args.json ? BalanceJsonLines(rows) : BalanceTable(rows));
    if (!args.csv.empty()) WriteFile(args.csv, BalanceCsv(rows));
    if (!args.plot.empty()) WriteFile(args.plot, BalancePlotSvg(rows));
}

// Counts the runs that could not be carried out, which is what sets the exit code. How a level
// ended is kept apart, in the outcome's result.
int Failures(const std::vector<BalanceOutcome>& outcomes) {
    int failures = 0;
    for (const BalanceOutcome& o : outcomes) failures += !o.failure.empty();
    return failures;
}

/// The runs as they finish, on stderr: on a terminal one line rewritten in place with the runs
/// done and an estimate of the time left (a failed run keeps a line of its own); elsewhere a
/// plain line per run.
class Progress {
  public:
    // The terminal test is on stderr, where the lines go, so redirecting standard output to a file
    // does not change the style of the progress.
    explicit Progress(int total) : _total(total), _terminal(isatty(STDERR_FILENO) == 1) {}

    // The count of finished runs must include this one and so be at least 1, because the estimate
    // divides by it.
    void Done(const BalanceOutcome& o, int done, std::chrono::steady_clock::duration elapsed) {
        // Gives for example "stage 3 expert seed 7"; without a skill it is "stage 3 seed 7".
        const std::string run =
            fmt::format("{} {} {}seed {}", o.run.creative > 0 ? "creative" : "stage",
                        o.run.creative > 0 ? o.run.creative : o.run.stage,
                        o.run.skill.empty() ? "" : o.run.skill + " ", o.run.seed);
        const std::string what =
            o.failure.empty() ? fmt::format("{} in {} frames", o.result.result, o.result.frames)
                              : "failed: " + o.failure;
        _failed += !o.failure.empty();
        if (!_terminal) {
            std::cerr << fmt::format("balance: {}/{} {}: {}\n", done, _total, run, what);
            return;
        }
        // The failure overwrites the progress line and ends with a newline, so it stays on screen
        // while the progress is drawn again below it.
        if (!o.failure.empty())
            std::cerr << "\r\033[K" << fmt::format("balance: {}: {}\n", run, what);
        const double seconds = std::chrono::duration<double>(elapsed).count();
        // Elapsed time is wall time, so the effect of parallel jobs is already in the average.
        // With 30 of 120 runs done after 60 s, a run counts as 2 s and the 90 left make 180 s,
        // shown as "3 min 00 s".
        const double left = seconds / done * (_total - done);
        // The old line is erased first, since a shorter text would leave the end of the longer one
        // standing.
        std::cerr << "\r\033[K"
                  << fmt::format("balance: {}/{} runs, {} failed, about {} left", done, _total,
                                 _failed, Duration(left))
                  << std::flush;
    }

    // Ends the line that was being rewritten, so that later output starts on a fresh one. With no
    // runs nothing was drawn and no newline is due.
    void End() {
        if (_terminal && _total > 0) std::cerr << "\n";
    }

  private:
    // Rounding comes before the unit is chosen, so 59.6 reads "1 min 00 s" and not "60 s". From an
    // hour on the seconds are dropped: 3725 gives "1 h 02 min".
    static std::string Duration(double seconds) {
        const long s = std::lround(seconds);
        if (s < 60) return fmt::format("{} s", s);
        if (s < 3600) return fmt::format("{} min {:02} s", s / 60, s % 60);
        return fmt::format("{} h {:02} min", s / 3600, s / 60 % 60);
    }

    int _total;
    bool _terminal;
    int _failed = 0;
};

// Plays nothing: it reports on the outcomes read back from the shard files, and a run that failed
// in any shard makes the exit code 1 here too.
int MergeCommand(const BalanceArgs& args) {
    std::vector<ShardFile> files;
    for (const std::string& path : args.merge) files.push_back({path, ReadFile(path)});
    const auto outcomes = MergeShards(files);
    Report(args, outcomes);
    return Failures(outcomes) == 0 ? 0 : 1;
}

int RunCommand(const BalanceArgs& args) {
    // The whole plan is made even for a single shard, because the slice is a range within it.
    const Plan plan = MakePlan(args);
    std::optional<ShardSpec> shard;
    if (!args.shard.empty()) shard = ParseShard(args.shard);
    // The range is half open, from first up to but not including last; without --shard it covers
    // the whole plan.
    const auto [first, last] = shard ? ShardSlice(plan.runs.size(), *shard)
                                     : std::pair<size_t, size_t>{0, plan.runs.size()};
    const std::vector<BalanceRun> runs(plan.runs.begin() + first, plan.runs.begin() + last);

    BalanceOptions options;
    // The child processes run this same executable. Its path is taken from the kernel's link, so
    // it does not depend on how the command was typed or on the search path.
    options.program = std::filesystem::read_symlink("/proc/self/exe");
    options.policy = args.policy;
    options.maxFrames = args.maxFrames;
    options.prefs = args.prefs;
    // The core count may be reported as 0 when it is unknown; at least one job is kept.
    options.jobs = args.jobs > 0 ? args.jobs : std::max(1u, std::thread::hardware_concurrency());

    options.dataDir = args.dataDir;

    // One steady clock serves both the estimates and the final rate, so a change of the system
    // time cannot distort them.
    const auto start = std::chrono::steady_clock::now();
    const int total = static_cast<int>(runs.size());
    Progress progress(total);
    auto outcomes = RunBalance(runs, options, [&](const BalanceOutcome& o, int done) {
        progress.Done(o, done, std::chrono::steady_clock::now() - start);
    });
    progress.End();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    // A shard prints single outcomes and leaves the summary to the merge, since a median over all
    // runs cannot be had from the medians of slices. Its offset and the plan's full size go along
    // to place the slice.
    if (shard)
        std::cout << ShardLines(plan.json, *shard, plan.runs.size(), first, outcomes);
    else
        Report(args, outcomes);
    // A 32-bit sum would overflow at about 29,800 runs of the full 72,000 frames.
    long long frames = 0;
    for (const BalanceOutcome& o : outcomes) frames += o.result.frames;
    const int failures = Failures(outcomes);
    // The table's last line; beside JSON lines it goes to standard error.
    (shard || args.json ? std::cerr : std::cout) << fmt::format(
        "{} runs ({} failed to run), {} frames of play in {:.1f} s with {} jobs: {:.0f} frames/s "
        "in all, {:.0f} frames/s per job\n",
        total, failures, frames, seconds, options.jobs, frames / seconds,
        frames / seconds / options.jobs);
    return failures == 0 ? 0 : 1;
}

// Exit codes: 0 when every run was carried out, 1 when some failed or an output file is refused, 2
// when an exception ends the command, such as a bad option value.
int RunBalanceCommand(const BalanceArgs& args) {
    // Output paths are tested before anything is played, so that a bad path does not show up only
    // after a long run.
    if (RefuseUnwritable("balance", {args.csv, args.plot})) return 1;
    try {
        return args.merge.empty() ? RunCommand(args) : MergeCommand(args);
    } catch (const std::exception& e) {
        std::cerr << "inkfront balance: " << e.what() << "\n";
        return 2;
    }
}

}  // namespace

void AddBalanceCommand(CLI::App& app, Commands& commands) {
    // The parser writes into these fields after this function has returned. The action stored in
    // commands holds the shared ownership that keeps them alive, so commands must not be destroyed
    // before parsing is done.
    auto args = std::make_shared<BalanceArgs>();
    auto* cmd = app.add_subcommand(
        "balance", "Play many levels headless in parallel and sum them up per stage");
    auto* stages =
        cmd->add_option("--stages", args->stages,
                        "Regular stages, e.g. 1-11 or 1,3,5-7 (default 1-11 without --creative)");
    auto* creative = cmd->add_option("--creative", args->creative, "Creative stages, e.g. 1-4");
    auto* seeds = cmd->add_option("--seeds", args->seeds, "Seeds, e.g. 1-20 (default)");
    auto* policy = cmd->add_option("--policy", args->policy, "Who plays: bot (default) or idle");
    auto* skill = cmd->add_option(
        "--skill", args->skills,
        "The bot's skills side by side, e.g. novice,regular,expert (default expert)");
    auto* sweep =
        cmd->add_option("--sweep", args->sweeps,
                        "KEY=FROM:TO:STEP: run every value of a tuning key (repeatable: the grid)");
    auto* shard = cmd->add_option(
        "--shard", args->shard,
        "K/N: run only the K-th (from 0) of N equal slices, as JSON lines for --merge");
    auto* merge =
        cmd->add_option("--merge", args->merge, "Sum up the JSON lines of all shards of one run");
    auto* json =
        cmd->add_flag("--json", args->json, "One JSON object per row instead of the table");
    auto* csv = cmd->add_option("--csv", args->csv, "Write the table as CSV");
    auto* plot =
        cmd->add_option("--plot", args->plot, "Draw win rate and median duration per stage as SVG");
    auto* pref = cmd->add_option("--pref", args->prefs,
                                 "KEY=VALUE for every run's preferences store (repeatable)");
    auto* maxFrames = cmd->add_option("--max-frames", args->maxFrames,
                                      "Frames of play before a timeout (default 20 minutes)")
                          ->check(CountCheck());
    auto* jobs = cmd->add_option("--jobs", args->jobs, "Levels at a time (default: one per core)")
                     ->check(CountCheck());
    auto* dataDir = cmd->add_option(
        "--data-dir", args->dataDir,
        "Folder for what every run's services record (default: a temporary one per run)");
    // The merge plays nothing: the options of the runs are the shards' own.
    for (CLI::Option* run :
         {stages, creative, seeds, policy, skill, sweep, shard, pref, maxFrames, jobs, dataDir})
        merge->excludes(run);
    // A shard prints its runs as JSON lines for the merge, which makes the table and files.
    for (CLI::Option* report : {json, csv, plot}) shard->excludes(report);
    // Nothing runs here; the stored action reads the fields when it is called, which has to be
    // after parsing.
    commands.entries.push_back({cmd, [args] { return RunBalanceCommand(*args); }});
}

}  // namespace inkfront::cli
