/// What `inkfront play` asks of the client.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "client/platform/window_options.h"

namespace inkfront::client {

/// Who plays the levels in the window.
enum class Player {
    /// A person, with the mouse or a finger (or, in a scripted run, a pointer recording).
    Person,
    /// The headless bot, level after level (attract mode; how a designer watches the bot).
    Bot,
    /// A replay, watched: its one level with the replay's pointer, hashes checked as it goes.
    Replay,
};

/// Options of one run of the client.
struct ClientOptions {
    WindowOptions window;
    /// Logic frames to run before exiting (a scripted run); 0 plays until the window closes.
    int frames = 0;
    /// Counts `frames` from the first frame of play instead of the first frame of the window:
    /// the boot and the begin screen before it take a number of frames that depends on the
    /// configuration fetch.
    bool framesFromPlay = false;
    /// Where a scripted run writes the picture of its last frame; empty writes none.
    std::filesystem::path screenshot;
    /// A pointer recording that a scripted run replays from the first frame of play (after
    /// the begin screen's play button was pressed); empty replays nothing.
    std::filesystem::path input;
    /// Where a scripted run writes one CSV line per frame (frame, logic ms, drawing ms, whole
    /// frame ms, soldiers of each army, instances drawn, meshes uploaded again), for
    /// measurements; empty writes none.
    std::filesystem::path frameLog;
    /// A scripted run presses the begin screen's play button as soon as it is shown and starts
    /// the recording after it; without this the recording starts with the first frame.
    bool pressPlay = true;
    /// Where the first level played is written as a replay; empty records nothing.
    std::filesystem::path record;
    /// Stores this stage as the one to play (1 to GameDefine::MaxStageLevel) before booting;
    /// 0 keeps the stored one.
    int stage = 0;
    /// Stores this creative stage as the one to play instead (1 to
    /// GameDefine::MaxCreativeStageLevel); 0 plays a regular stage.
    int creative = 0;
    Player player = Player::Person;
    /// Player::Bot: the engine's seed (every level starts its play from it) and the bot's own.
    uint64_t seed = 1;
    /// Player::Bot: the bot's skill (a name FindBotSkill knows; the caller checked it).
    std::string botSkill = "expert";
    /// Player::Replay: the replay watched (already checked by the caller: Replay::Load).
    std::filesystem::path replay;
    /// Player::Replay: close the window when the replay ends (exit 0 when every hash matched,
    /// 1 when not); otherwise the window stays open with the verdict shown.
    bool closeAtEnd = false;
    /// The scene the game boots into ("Main" when it does not exist).
    std::string bootScene = "Loading";
};

/// The library the client is built into; `inkfront` loads it when a window is asked for.
inline constexpr const char* kClientLibrary = "libinkfront_client.so";

/// Opens the window and plays; returns the process exit code (0 on a clean end). Errors that
/// stop the client (no video, no GL 3.3, an unreadable recording) are logged and give 1.
/// Unmangled, so that the program finds it in the loaded library by its name.
extern "C" int RunClient(const ClientOptions& options);

}  // namespace inkfront::client
