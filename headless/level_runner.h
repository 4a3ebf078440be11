/// Runs one level headless, as a person would play it: boots the app on the loading scene,
/// presses play on the begin screen and feeds the primary pointer from a policy, until a castle
/// falls or the frame limit is reached. The preferences store is isolated (memory only).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/pointer_recording.h"

namespace engine {
class Engine;
class PointerBackend;
}  // namespace engine

namespace inkfront::headless {

struct LevelOptions {
    int stage = 1;     // regular stage 1..11 (ignored when creative > 0)
    int creative = 0;  // creative stage number, 0 = regular
    uint64_t seed = 1;
    int maxFrames = 20 * 60 * 60;  // 20 minutes of play
    /// Screen size in pixels for the whole level; 0 keeps the engine's (1080 x 1920).
    int screenWidth = 0, screenHeight = 0;
    /// Values for the isolated preferences store, applied before the level starts.
    std::vector<std::pair<std::string, std::string>> prefs;
};

/// Gives the pointer of each frame of play (after the play button was pressed).
class PlayPolicy {
  public:
    virtual ~PlayPolicy() = default;
    /// Called once when play begins: installs the policy's pointer backend in the engine's
    /// input system.
    virtual void Begin(engine::Engine& eng) = 0;
    /// Called before every frame of play (frame 0 first).
    virtual void BeforeFrame(engine::Engine& eng, int playFrame) {
        (void)eng;
        (void)playFrame;
    }
};

/// Nobody touches the screen.
class IdlePolicy final : public PlayPolicy {
  public:
    void Begin(engine::Engine& eng) override;
};

/// Replays a pointer recording from the first frame of play.
class RecordingPolicy final : public PlayPolicy {
  public:
    /// Throws std::runtime_error with the file's name when it cannot be read.
    explicit RecordingPolicy(const std::string& file);
    void Begin(engine::Engine& eng) override;

  private:
    engine::PointerRecording _recording;
};

struct LevelResult {
    int stage = 0;
    int level = 0;
    std::string result;  // "win", "lose" or "timeout"
    int frames = 0;      // frames of play until the result
    int ownPlaced = 0;
    int ownLost = 0;
    int enemyLost = 0;
    float ownCastleHp = 0;
    float enemyCastleHp = 0;
    float gaugeSpent = 0;
    /// Tents of the level, and those of them that fell before their first spawn.
    int tents = 0;
    int tentsUnspawned = 0;
    /// BattleHash of the battle at the end: runs that played out alike end with the same one.
    uint64_t stateHash = 0;
    std::vector<std::string> errors;  // error-level log lines
};

/// Parses "KEY=VALUE" for a tuning key (game/definitions/tuning_keys.h). Throws
/// std::runtime_error with one line for another key, a value that is not a number of the key's
/// type, not finite or outside the key's range. LevelOptions::prefs are checked the same way.
std::pair<std::string, std::string> ParsePref(const std::string& text);

/// Makes the next level that `eng` boots the options' one: checks the stage, stores it and the
/// preference values, sets the screen size. Throws std::runtime_error with a clear message for
/// an unknown stage or a bad preference value. For RunLevel and the desktop client's watch modes.
void PrepareLevel(engine::Engine& eng, const LevelOptions& options);

/// Runs the level. Throws std::runtime_error with a clear message for an unknown stage.
LevelResult RunLevel(const LevelOptions& options, PlayPolicy& policy,
                     const std::function<void(engine::Engine&, int)>& afterFrame = {});

}  // namespace inkfront::headless
