// `inkfront sim`: one level headless, with an isolated preferences store.
#include <fmt/format.h>
#include <stdlib.h>

#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>

#include "cli/commands.h"
#include "cli/count_check.h"
#include "cli/output_file.h"
#include "cli/stage_options.h"
#include "headless/balance.h"
#include "headless/bot_policy.h"
#include "headless/level_runner.h"
#include "headless/replay.h"
#include "headless/soak.h"

namespace inkfront::cli {

namespace {

// Defaults for a plain run: regular stage 1, nobody playing, seed 1. RunSim gets them after the
// parser has written over what was given.
struct SimArgs {
    int stage = 1;
    // Above 0 the result is printed as a creative stage's; 0 stands for a regular one.
    int creative = 0;
    // Empty when not given: idle, and the expert; a skill or a policy given where it would
    // change nothing is refused rather than ignored.
    std::string policy;
    std::string skill;
    std::string input;
    uint64_t seed = 1;
    // 72,000 frames, which is 20 minutes at 60 frames a second.
    int maxFrames = 20 * 60 * 60;
    std::vector<std::string> prefs;
    bool json = false;
    bool trace = false;
    std::string record;
    std::string dataDir;
    // 0 means one ordinary level; above 0 RunSim hands over to RunSoakLevels.
    int levels = 0;
};

/// A creative stage's number stands where a regular stage's would: the line says which of the
/// two it is, and the object's `creative` is the creative stage's number (0 for a regular one),
/// as in balance's rows.
void PrintResult(const inkfront::headless::LevelResult& r, bool creative, bool json,
                 const inkfront::headless::BotPolicy* bot) {
    if (!json) {
        std::cout << (creative ? "creative " : "stage ") << r.stage << " level " << r.level
                  << " result " << r.result << " frames " << r.frames << "\n";
        return;
    }
    nlohmann::json j = inkfront::headless::LevelResultJson(r);
    j["creative"] = creative ? r.stage : 0;
    // bot is null for an idle or a recorded player, and the object then has no "bot" key. The text
    // form leaves the tally out in either case.
    if (bot) j["bot"] = inkfront::headless::BotTallyJson(bot->tally());
    std::cout << j.dump() << "\n";
}

/// `--levels N`: one line per level: its result, the scene objects as it began and the
/// resident memory as it ended.
int RunSoakLevels(const SimArgs& args) {
    using namespace inkfront::headless;
    // The line is printed from the callback, level by level, so nothing has to be collected here.
    // An exception passes through to RunSim, which calls this inside its try block and returns 2.
    RunSoak(args.levels, args.seed, args.maxFrames, [&](const SoakLevel& l) {
        std::cout << fmt::format("level {} {} result {} frames {} objects {} resident {} KiB\n",
                                 l.level, l.stage, l.result, l.frames, l.objects, l.residentKb);
    });
    return 0;
}

// Runs one level, or a soak, and returns 0 once it has been played, whatever its result was. An
// unwritable record file gives 1 and a refused argument or other exception gives 2.
int RunSim(const SimArgs& args) {
    using namespace inkfront::headless;
    if (RefuseUnwritable("sim", {args.record})) return 1;
    try {
        // Set before either kind of run starts, so that both have it; the last argument, 1,
        // replaces a value already in the environment.
        if (!args.dataDir.empty()) setenv("INKFRONT_DATA_DIR", args.dataDir.c_str(), 1);
        // A soak takes just the level count, the seed and the frame limit, so it leaves before the
        // options of a single level are put together.
        if (args.levels > 0) return RunSoakLevels(args);
        LevelOptions options;
        options.stage = args.stage;
        options.creative = args.creative;
        options.seed = args.seed;
        options.maxFrames = args.maxFrames;
        for (auto& p : args.prefs) options.prefs.push_back(ParsePref(p));
        if (!args.input.empty() && !args.policy.empty())
            throw std::runtime_error("--input plays the recording's pointer: no --policy");
        // An empty policy is not "bot" either, so --skill expert without --policy is refused even
        // though it names the default.
        if (args.policy != "bot" && (!args.skill.empty() || args.trace))
            throw std::runtime_error("--skill and --trace are for --policy bot");
        // Looked up for every player, but only the bot is given it. Without --skill this is the
        // expert, which is why the field can stay empty to show that nothing was given.
        const BotSkill& skill = FindBotSkill(args.skill.empty() ? "expert" : args.skill);
        std::unique_ptr<PlayPolicy> policy;
        // A second pointer to the bot that policy owns, because the tally is read through
        // BotPolicy after the level. It stays null for the other players and must not be used once
        // policy is gone.
        BotPolicy* bot = nullptr;
        if (!args.input.empty())
            policy = std::make_unique<RecordingPolicy>(args.input);
        else if (args.policy.empty() || args.policy == "idle")
            policy = std::make_unique<IdlePolicy>();
        else if (args.policy == "bot") {
            auto owned =
                std::make_unique<BotPolicy>(args.trace ? &std::cerr : nullptr, skill, args.seed);
            // Taken before the move, which leaves owned empty.
            bot = owned.get();
            policy = std::move(owned);
        } else
            throw std::runtime_error("unknown policy \"" + args.policy + "\" (idle, bot)");
        LevelResult r;
        if (args.record.empty()) {
            r = RunLevel(options, *policy);
        } else {
            Replay replay;
            r = RecordLevel(options, *policy, replay);
            // A block of its own, because a replay that cannot be saved is a failure of the work
            // (1) and not a refused input (2). The result line is not printed then.
            try {
                replay.Save(args.record);
            } catch (const std::exception& e) {
                std::cerr << "inkfront sim: " << e.what() << "\n";
                return 1;
            }
        }
        // Goes to stderr with the bot's moves, so that stdout holds the result alone and --json
        // can be read by another program.
        if (bot && args.trace) std::cerr << "used " << BotTallyText(bot->tally()) << "\n";
        PrintResult(r, args.creative > 0, args.json, bot);
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "inkfront sim: " << e.what() << "\n";
        return 2;
    }
}

}  // namespace

void AddSimCommand(CLI::App& app, Commands& commands) {
    // Shared with the callback, since the parser fills the fields after this function has
    // returned.
    auto args = std::make_shared<SimArgs>();
    auto* cmd = app.add_subcommand("sim", "Play one level headless and print its result");
    // The two options are kept for the exclusions at the end, as are the others that have a name
    // here.
    const auto [stage, creative] =
        AddStageOptions(cmd, args->stage, args->creative, "Regular stage (default 1)");
    auto* policy =
        cmd->add_option("--policy", args->policy,
                        "Who plays: idle (nobody touches, the default) or bot (plays to win)");
    auto* skill = cmd->add_option(
        "--skill", args->skill,
        "With --policy bot: how well it plays, newcomer, novice, regular or expert (default)");
    auto* input = cmd->add_option("--input", args->input,
                                  "Replay a pointer recording (JSON) from the first frame of play")
                      ->check(CLI::ExistingFile);
    cmd->add_option("--seed", args->seed,
                    "Random seed (default 1); with --policy bot also the bot's own")
        ->check(SeedCheck());
    cmd->add_option("--max-frames", args->maxFrames,
                    "Frames of play before a timeout (default 20 minutes)")
        ->check(CountCheck());
    auto* prefs = cmd->add_option("--pref", args->prefs,
                                  "KEY=VALUE for the isolated preferences store (repeatable)");
    auto* json = cmd->add_flag("--json", args->json, "Print one JSON object");
    auto* record = cmd->add_option("--record", args->record,
                                   "Write a replay of the level (JSON) for `inkfront replay`");
    cmd->add_option(
        "--data-dir", args->dataDir,
        "Folder for what the services record (default: a temporary one, removed at exit)");
    auto* trace = cmd->add_flag("--trace", args->trace,
                                "With --policy bot: print each move of the bot on stderr");
    // A soak run is the expert bot from stage 1, one line per level.
    auto* levels =
        cmd->add_option("--levels", args->levels,
                        "Play this many levels in one process with the expert bot from stage 1, "
                        "through the real reloads, one line each")
            ->check(CountCheck());
    // These are the options a soak would otherwise silently ignore. --seed, --max-frames and
    // --data-dir are left out of the list because they hold for a soak too.
    for (CLI::Option* other : {stage, creative, policy, skill, input, prefs, json, record, trace})
        levels->excludes(other);
    commands.entries.push_back({cmd, [args] { return RunSim(*args); }});
}

}  // namespace inkfront::cli
