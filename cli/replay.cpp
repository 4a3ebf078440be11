// `inkfront replay`: plays a recorded level again headless and checks every state hash.
#include "headless/replay.h"

#include <iostream>
#include <memory>

#include "cli/commands.h"

namespace inkfront::cli {

namespace {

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

}  // namespace

void AddReplayCommand(CLI::App& app, Commands& commands) {
    auto file = std::make_shared<std::string>();
    auto* cmd = app.add_subcommand(
        "replay", "Play a replay again headless; exit 0 when every state hash matches");
    cmd->add_option("file", *file, "Replay written by inkfront sim --record")->required();
    commands.entries.push_back({cmd, [file] { return RunReplay(*file); }});
}

}  // namespace inkfront::cli
