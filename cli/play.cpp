// `inkfront play` (and `inkfront` alone): the game in a window. With --frames it is a scripted
// run: it presses the begin screen's play button, replays a pointer recording, writes a picture
// of its last frame and exits. With --policy bot the bot plays, level after level.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/consent/gdpr_ui.h"
#include "cli/commands.h"
#include "cli/count_check.h"
#include "cli/output_file.h"
#include "cli/stage_options.h"
#include "client/platform/window_options.h"
#include "headless/bot_skill.h"
#include "headless/level_runner.h"

#if INKFRONT_HAS_CLIENT
#include "cli/client_library.h"
#endif

namespace inkfront::cli {

namespace {

struct PlayArguments {
    // Empty: as the window was last left, or WindowOptions' size the first time.
    std::string window;
    bool fullscreen = false;
    int frames = 0;
    bool fromPlay = false;
    std::string screenshot;
    std::string input;
    int stage = 0;
    int creative = 0;
    std::string dataDir;
    std::string frameLog;
    std::string record;
    std::string policy = "person";
    std::string skill = "expert";
    uint64_t seed = 1;
    bool gdpr = false;
    // Given on the command line (the bot's options are refused without the bot).
    bool seedGiven = false, skillGiven = false;
};

/// "WxH" with both sides from 1 to the longest a window may have; false otherwise.
bool ParseWindowSize(const std::string& text, int& width, int& height) {
    auto x = text.find('x');
    if (x == std::string::npos) return false;
    try {
        size_t used = 0;
        width = std::stoi(text.substr(0, x), &used);
        if (used != x) return false;
        height = std::stoi(text.substr(x + 1), &used);
        if (used != text.size() - x - 1) return false;
    } catch (const std::exception&) {
        return false;
    }
    return width > 0 && height > 0 && width <= client::kMaxWindowSide &&
           height <= client::kMaxWindowSide;
}

/// The size a window first opens with, "WxH".
std::string DefaultWindowSize() {
    const client::WindowOptions defaults;
    return std::to_string(defaults.width) + "x" + std::to_string(defaults.height);
}

int RunPlay(const PlayArguments& args) {
    // Checked in every build, so that a bad value is named the same with or without the window.
    client::WindowOptions window;
    if (!args.window.empty() && !ParseWindowSize(args.window, window.width, window.height)) {
        std::fprintf(stderr,
                     "inkfront play: --window expects WIDTHxHEIGHT, each from 1 to %d, e.g. %s\n",
                     client::kMaxWindowSide, DefaultWindowSize().c_str());
        return 2;
    }
    const bool bot = args.policy == "bot";
    if (!bot && (args.seedGiven || args.skillGiven)) {
        std::fprintf(stderr, "inkfront play: --seed and --skill are for --policy bot\n");
        return 2;
    }
    if (bot && !args.input.empty()) {
        std::fprintf(stderr,
                     "inkfront play: --input plays the recording's pointer: no --policy bot\n");
        return 2;
    }
    if (RefuseUnwritable("play", {args.record, args.screenshot, args.frameLog})) return 1;
    try {
        headless::FindBotSkill(args.skill);
    } catch (const std::invalid_argument& e) {
        std::fprintf(stderr, "play: %s\n", e.what());
        return 2;
    }
    // The recording is read before the window opens, as sim reads it: a bad one is refused at
    // once, whether or not the scripted frames would have reached the first frame of play.
    if (!args.input.empty()) {
        try {
            headless::RecordingPolicy recording(args.input);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "inkfront play: %s\n", e.what());
            return 2;
        }
    }
#if INKFRONT_HAS_CLIENT
    if (!args.dataDir.empty()) setenv("INKFRONT_DATA_DIR", args.dataDir.c_str(), 1);
    client::ClientOptions options;
    options.window.width = window.width;
    options.window.height = window.height;
    options.window.fullscreen = args.fullscreen;
    options.window.restorePlacement = args.window.empty() && !args.fullscreen;
    options.frames = args.frames;
    options.framesFromPlay = args.fromPlay;
    options.screenshot = args.screenshot;
    options.input = args.input;
    options.stage = args.stage;
    options.creative = args.creative;
    options.frameLog = args.frameLog;
    options.record = args.record;
    if (args.policy == "bot") {
        options.player = client::Player::Bot;
        options.seed = args.seed;
        options.botSkill = args.skill;
    }
    if (args.gdpr) HyperCasualTemplate::GDPR_UI::ForceGdprCountries(true);
    return RunClientLibrary(options);
#else
    (void)args;
    std::fprintf(stderr,
                 "this inkfront was built without the desktop client (INKFRONT_CLIENT=OFF)\n");
    return 1;
#endif
}

}  // namespace

void AddPlayCommand(CLI::App& app, Commands& commands) {
    auto* cmd = app.add_subcommand("play", "Play the game in a window (the default)");
    auto args = std::make_shared<PlayArguments>();
    cmd->add_option("--window", args->window,
                    "Window size WIDTHxHEIGHT (default: as it was last left, else " +
                        DefaultWindowSize() + ")");
    cmd->add_flag("--fullscreen", args->fullscreen, "Start in full screen");
    cmd->add_option("--frames", args->frames,
                    "Run this many frames, pressing play, then exit (a scripted run)")
        ->check(CountCheck());
    cmd->add_flag("--from-play", args->fromPlay,
                  "With --frames: count them from the first frame of play (the boot and the "
                  "begin screen before it not counted)")
        ->needs("--frames");
    cmd->add_option("--screenshot", args->screenshot,
                    "With --frames: write a PNG of the last frame here")
        ->needs("--frames");
    cmd->add_option("--input", args->input,
                    "With --frames: replay this pointer recording from the frame after play "
                    "is pressed (screen pixels of the window size)")
        ->check(CLI::ExistingFile)
        ->needs("--frames");
    AddStageOptions(cmd, args->stage, args->creative, "Store this stage as the one to play");
    cmd->add_option("--frame-log", args->frameLog,
                    "With --frames: write each frame's times and soldier counts here (CSV)")
        ->needs("--frames");
    cmd->add_option("--record", args->record,
                    "Write the first level played as a replay (see inkfront replay)");
    cmd->add_option("--policy", args->policy,
                    "Who plays: person (the mouse) or bot (level after level, in a memory-only "
                    "preferences store)")
        ->check(CLI::IsMember({"person", "bot"}))
        ->capture_default_str();
    auto* skill = cmd->add_option(
        "--skill", args->skill,
        "With --policy bot: how well it plays, newcomer, novice, regular or expert (default)");
    auto* seed =
        cmd->add_option("--seed", args->seed,
                        "With --policy bot: the seed every level plays from (the game's and the "
                        "bot's; default 1)")
            ->check(SeedCheck());
    cmd->add_flag("--gdpr", args->gdpr, "Show the privacy-consent dialog as in a consent region");
    cmd->add_option("--data-dir", args->dataDir,
                    "Folder of the preferences and the other user data");
    auto run = [args, seed, skill] {
        args->seedGiven = seed->count() > 0;
        args->skillGiven = skill->count() > 0;
        return RunPlay(*args);
    };
    commands.entries.push_back({cmd, run});
#if INKFRONT_HAS_CLIENT
    commands.fallback = run;
#else
    commands.fallback = [&app] {
        std::cout << app.help();
        return 0;
    };
#endif
}

}  // namespace inkfront::cli
