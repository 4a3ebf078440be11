// `inkfront balance`: many levels headless, in parallel child processes, summed up per stage,
// bot skill and sweep point; or one shard of them, or the merge of the shards.
#include "headless/balance.h"

#include <fmt/format.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <thread>

#include "cli/commands.h"
#include "cli/count_check.h"
#include "cli/output_file.h"
#include "game/definitions/game_define.h"
#include "headless/balance_plot.h"
#include "headless/balance_shard.h"
#include "headless/balance_sweep.h"
#include "headless/bot_skill.h"
#include "headless/level_runner.h"

namespace inkfront::cli {

namespace {

using namespace inkfront::headless;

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
    int maxFrames = 20 * 60 * 60;
    int jobs = 0;
};

void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) throw std::runtime_error("cannot write " + path);
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::invalid_argument("cannot read " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> SplitCommas(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream parts(text);
    for (std::string part; std::getline(parts, part, ',');) out.push_back(part);
    return out;
}

/// What the runs are made of, checked in full before any run starts.
struct Plan {
    nlohmann::json json;
    std::vector<BalanceRun> runs;
};

Plan MakePlan(const BalanceArgs& args) {
    if (args.policy != "bot" && args.policy != "idle")
        throw std::invalid_argument("unknown policy \"" + args.policy + "\" (bot, idle)");
    if (args.policy != "bot" && !args.skills.empty())
        throw std::invalid_argument("--skill is for --policy bot");
    std::vector<std::string> skills;
    for (const std::string& name : SplitCommas(args.skills.empty() ? "expert" : args.skills))
        skills.emplace_back(FindBotSkill(name).name);
    if (skills.empty()) throw std::invalid_argument("--skill wants one of " + BotSkillNames());
    if (args.policy != "bot") skills = {""};

    const std::vector<int> seeds = ParseNumberList(args.seeds);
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
    for (const std::string& p : args.prefs) {
        const std::string key = ParsePref(p).first;
        for (const SweepAxis& axis : axes)
            if (axis.key == key)
                throw std::invalid_argument("--pref " + p + ": " + key + " is swept too");
    }

    Plan plan;
    nlohmann::json sweep = nlohmann::json::array();
    for (const SweepAxis& axis : axes) sweep.push_back({axis.key, axis.values});
    plan.json = {{"policy", args.policy}, {"skills", skills},
                 {"stages", stages},      {"creative", creative},
                 {"seeds", seeds},        {"sweep", sweep},
                 {"prefs", args.prefs},   {"max_frames", args.maxFrames}};
    // The skills of a stage side by side, each with all its seeds.
    for (const SweepPoint& point : grid) {
        auto add = [&](int stage, int creativeStage) {
            for (const std::string& skill : skills)
                for (int seed : seeds)
                    plan.runs.push_back(
                        {stage, creativeStage, static_cast<uint64_t>(seed), skill, point});
        };
        for (int stage : stages) add(stage, 0);
        for (int c : creative) add(1, c);
    }
    return plan;
}

/// The summary of the outcomes: a table (or JSON lines) on standard output, CSV and SVG files.
void Report(const BalanceArgs& args, const std::vector<BalanceOutcome>& outcomes) {
    auto rows = Summarize(outcomes);
    std::cout << (args.json ? BalanceJsonLines(rows) : BalanceTable(rows));
    if (!args.csv.empty()) WriteFile(args.csv, BalanceCsv(rows));
    if (!args.plot.empty()) WriteFile(args.plot, BalancePlotSvg(rows));
}

int Failures(const std::vector<BalanceOutcome>& outcomes) {
    int failures = 0;
    for (const BalanceOutcome& o : outcomes) failures += !o.failure.empty();
    return failures;
}

int MergeCommand(const BalanceArgs& args) {
    if (!args.shard.empty()) throw std::invalid_argument("--merge and --shard do not go together");
    std::vector<ShardFile> files;
    for (const std::string& path : args.merge) files.push_back({path, ReadFile(path)});
    const auto outcomes = MergeShards(files);
    Report(args, outcomes);
    return Failures(outcomes) == 0 ? 0 : 1;
}

int RunCommand(const BalanceArgs& args) {
    const Plan plan = MakePlan(args);
    std::optional<ShardSpec> shard;
    if (!args.shard.empty()) shard = ParseShard(args.shard);
    const auto [first, last] = shard ? ShardSlice(plan.runs.size(), *shard)
                                     : std::pair<size_t, size_t>{0, plan.runs.size()};
    const std::vector<BalanceRun> runs(plan.runs.begin() + first, plan.runs.begin() + last);

    BalanceOptions options;
    options.program = std::filesystem::read_symlink("/proc/self/exe");
    options.policy = args.policy;
    options.maxFrames = args.maxFrames;
    options.prefs = args.prefs;
    options.jobs = args.jobs > 0 ? args.jobs : std::max(1u, std::thread::hardware_concurrency());

    const auto start = std::chrono::steady_clock::now();
    const int total = static_cast<int>(runs.size());
    auto outcomes = RunBalance(runs, options, [&](const BalanceOutcome& o, int done) {
        std::string what = o.failure.empty()
                               ? fmt::format("{} in {} frames", o.result.result, o.result.frames)
                               : "failed: " + o.failure;
        std::cerr << fmt::format("balance: {}/{} {} {} {}seed {}: {}\n", done, total,
                                 o.run.creative > 0 ? "creative" : "stage",
                                 o.run.creative > 0 ? o.run.creative : o.run.stage,
                                 o.run.skill.empty() ? "" : o.run.skill + " ", o.run.seed, what);
    });
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    if (shard)
        std::cout << ShardLines(plan.json, *shard, plan.runs.size(), first, outcomes);
    else
        Report(args, outcomes);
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

int RunBalanceCommand(const BalanceArgs& args) {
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
    auto args = std::make_shared<BalanceArgs>();
    auto* cmd = app.add_subcommand(
        "balance", "Play many levels headless in parallel and sum them up per stage");
    cmd->add_option("--stages", args->stages,
                    "Regular stages, e.g. 1-11 or 1,3,5-7 (default 1-11 without --creative)");
    cmd->add_option("--creative", args->creative, "Creative stages, e.g. 1-4");
    cmd->add_option("--seeds", args->seeds, "Seeds, e.g. 1-20 (default)");
    cmd->add_option("--policy", args->policy, "Who plays: bot (default) or idle");
    cmd->add_option("--skill", args->skills,
                    "The bot's skills side by side, e.g. novice,regular,expert (default expert)");
    cmd->add_option("--sweep", args->sweeps,
                    "KEY=FROM:TO:STEP: run every value of a tuning key (repeatable: the grid)");
    cmd->add_option("--shard", args->shard,
                    "K/N: run only the K-th (from 0) of N equal slices, as JSON lines for --merge");
    cmd->add_option("--merge", args->merge, "Sum up the JSON lines of all shards of one run");
    cmd->add_flag("--json", args->json, "One JSON object per row instead of the table");
    cmd->add_option("--csv", args->csv, "Write the table as CSV");
    cmd->add_option("--plot", args->plot, "Draw win rate and median duration per stage as SVG");
    cmd->add_option("--pref", args->prefs,
                    "KEY=VALUE for every run's preferences store (repeatable)");
    cmd->add_option("--max-frames", args->maxFrames,
                    "Frames of play before a timeout (default 20 minutes)")
        ->check(CountCheck());
    cmd->add_option("--jobs", args->jobs, "Levels at a time (default: one per core)")
        ->check(CountCheck());
    commands.entries.push_back({cmd, [args] { return RunBalanceCommand(*args); }});
}

}  // namespace inkfront::cli
