// `inkfront replay`: plays a recorded level again headless and checks every state hash; with
// --watch it plays it in a window instead, on the same replayer.
#include "headless/replay.h"

#include <iostream>
#include <memory>

#include "cli/commands.h"

#if INKFRONT_HAS_CLIENT
#include "cli/client_library.h"
#endif

namespace inkfront::cli {

namespace {

struct ReplayArguments {
    std::string file;
    bool watch = false;
    bool closeAtEnd = false;
};

int RunReplay(const std::string& file) {
    using namespace inkfront::headless;
    try {
        Replay replay = Replay::Load(file);
        ReplayCheck check = VerifyReplay(replay);
        if (check.equal) {
            std::cout << "replay " << file << ": " << check.matched << " hashes equal, result "
                      << check.result.result << " at frame " << check.result.frames << "\n";
            return 0;
        }
        std::cout << "replay " << file << ": first difference at frame " << *check.firstDifference;
        if (check.recordedHash != check.replayedHash)
            std::cout << " (recorded " << HashText(check.recordedHash) << ", replayed "
                      << HashText(check.replayedHash) << ")";
        std::cout << "; recorded " << replay.result << " at frame " << replay.frames
                  << ", replayed " << check.result.result << " at frame " << check.result.frames
                  << "\n";
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "inkfront replay: " << e.what() << "\n";
        return 2;
    }
}

int WatchReplay(const ReplayArguments& args) {
    // The file is checked before a window opens: a bad one gives one line and no window.
    headless::Replay replay;
    try {
        replay = headless::Replay::Load(args.file);
    } catch (const std::exception& e) {
        std::cerr << "inkfront replay: " << e.what() << "\n";
        return 2;
    }
#if INKFRONT_HAS_CLIENT
    // The level plays on the replay's screen: the window has its size in pixels.
    client::ClientOptions options;
    options.window.width = replay.screenWidth;
    options.window.height = replay.screenHeight;
    options.player = client::Player::Replay;
    options.replay = args.file;
    options.closeAtEnd = args.closeAtEnd;
    return RunClientLibrary(options);
#else
    std::cerr << "this inkfront was built without the desktop client (INKFRONT_CLIENT=OFF)\n";
    return 1;
#endif
}

}  // namespace

void AddReplayCommand(CLI::App& app, Commands& commands) {
    auto args = std::make_shared<ReplayArguments>();
    auto* cmd = app.add_subcommand(
        "replay", "Play a replay again headless; exit 0 when every state hash matches");
    cmd->add_option("file", args->file, "Replay written by inkfront sim or play --record")
        ->required();
    auto* watch =
        cmd->add_flag("--watch", args->watch,
                      "Play it in a window: Space pauses, '.' steps a frame, +/- change the speed; "
                      "the frame and the hashes show on screen");
    cmd->add_flag("--close-at-end", args->closeAtEnd,
                  "With --watch: close the window at the end; exit 0 when every hash matched")
        ->needs(watch);
    commands.entries.push_back(
        {cmd, [args] { return args->watch ? WatchReplay(*args) : RunReplay(args->file); }});
}

}  // namespace inkfront::cli
