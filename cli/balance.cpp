// `inkfront balance`: many levels headless, in parallel child processes, summed up per stage.
#include "app/headless/balance.h"

#include <fmt/format.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <thread>

#include "cli/commands.h"
#include "cli/output_file.h"

namespace inkfront::cli {

namespace {

struct BalanceArgs {
    std::string stages;
    std::string creative;
    std::string seeds = "1-20";
    std::string policy = "bot";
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

int RunBalanceCommand(const BalanceArgs& args) {
    using namespace HyperCasualTemplate;
    if (RefuseUnwritable("balance", {args.csv, args.plot})) return 1;
    try {
        if (args.policy != "bot" && args.policy != "idle")
            throw std::runtime_error("unknown policy \"" + args.policy + "\" (bot, idle)");
        std::vector<BalanceRun> runs;
        const std::vector<int> seeds = ParseNumberList(args.seeds);
        const std::string stages =
            args.stages.empty() && args.creative.empty() ? "1-11" : args.stages;
        if (!stages.empty())
            for (int stage : ParseNumberList(stages)) {
                if (stage > 11)
                    throw std::runtime_error("unknown stage " + std::to_string(stage) +
                                             " (stages are 1 to 11)");
                for (int seed : seeds) runs.push_back({stage, 0, static_cast<uint64_t>(seed)});
            }
        if (!args.creative.empty())
            for (int creative : ParseNumberList(args.creative))
                for (int seed : seeds) runs.push_back({1, creative, static_cast<uint64_t>(seed)});

        BalanceOptions options;
        options.program = std::filesystem::read_symlink("/proc/self/exe");
        options.policy = args.policy;
        options.maxFrames = args.maxFrames;
        for (const std::string& p : args.prefs) ParsePref(p);  // refused here, not in each child
        options.prefs = args.prefs;
        options.jobs =
            args.jobs > 0 ? args.jobs : std::max(1u, std::thread::hardware_concurrency());

        const auto start = std::chrono::steady_clock::now();
        const int total = static_cast<int>(runs.size());
        auto outcomes = RunBalance(runs, options, [&](const BalanceOutcome& o, int done) {
            std::string what =
                o.failure.empty() ? fmt::format("{} in {} frames", o.result.result, o.result.frames)
                                  : "failed: " + o.failure;
            std::cerr << fmt::format("balance: {}/{} {} {} seed {}: {}\n", done, total,
                                     o.run.creative > 0 ? "creative" : "stage",
                                     o.run.creative > 0 ? o.run.creative : o.run.stage, o.run.seed,
                                     what);
        });
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

        auto rows = Summarize(outcomes);
        std::cout << BalanceTable(rows);
        long long frames = 0;
        int failures = 0;
        for (const BalanceOutcome& o : outcomes) {
            frames += o.result.frames;
            failures += !o.failure.empty();
        }
        std::cout << fmt::format(
            "{} runs ({} failed to run), {} frames of play in {:.1f} s with {} jobs: {:.0f} "
            "frames/s in all, "
            "{:.0f} frames/s per job\n",
            total, failures, frames, seconds, options.jobs, frames / seconds,
            frames / seconds / options.jobs);
        if (!args.csv.empty()) WriteFile(args.csv, BalanceCsv(rows));
        if (!args.plot.empty()) WriteFile(args.plot, BalancePlotSvg(rows));
        return failures == 0 ? 0 : 1;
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
    cmd->add_option("--csv", args->csv, "Write the table as CSV");
    cmd->add_option("--plot", args->plot, "Draw win rate and median duration per stage as SVG");
    cmd->add_option("--pref", args->prefs,
                    "KEY=VALUE for every run's preferences store (repeatable)");
    cmd->add_option("--max-frames", args->maxFrames,
                    "Frames of play before a timeout (default 20 minutes)")
        ->check(CLI::PositiveNumber);
    cmd->add_option("--jobs", args->jobs, "Levels at a time (default: one per core)")
        ->check(CLI::PositiveNumber);
    commands.entries.push_back({cmd, [args] { return RunBalanceCommand(*args); }});
}

}  // namespace inkfront::cli
