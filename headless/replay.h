/// Replays: one level written down so that it plays again exactly, and the check that it does.
///
/// A level's start state. A level is one load of the battle scene "Main" (design section 5).
/// Its simulation from the first frame of play on is decided by:
///   - the stage template shown (regular or creative stage; beyond the last regular stage the
///     begin screen draws one at random, and the replay notes the one drawn);
///   - the engine's seed: as the begin screen's play button takes effect, `Main` calls
///     Engine::RestartSimulationPhase, which seeds the random generator with it again and
///     empties the fixed-step accumulator, so that the first frame of play runs its first
///     fixed step after 1/50 s whatever phase the frames before left;
///   - the preference values in force (the tuning keys and the stored stage), the screen size
///     in pixels (the cameras' aspect and the touch mapping), set before the level boots;
///   - the pointer of each frame of play, from play frame 0 (the Tick after the one in which
///     play began).
/// Nothing else counts: not how many frames the boot, the loading scene (waiting for the
/// configuration fetch), the begin screen, an ad card or an earlier level took, nor whether the
/// window or the headless runner plays it. The battle's state while the begin screen shows
/// does not move (time passes, but no actor acts before play).
///
/// A replay holds exactly these (stage, seed, screen size, the preference values set before
/// the level, the tuning values in force), the pointer of every frame of play, and a hash of
/// the battle state every 60 frames of play and at the end. Replaying boots the level the same
/// way, feeds the recorded pointer and compares the hashes as it goes.
///
/// File form (JSON):
///   {"format": "inkfront-replay", "version": 1,
///    "stage": 6, "creative": 0, "seed": 1, "screen": [1080, 1920],
///    "prefs": [["KEY", "VALUE"], ...], "tuning": {"SoliderHp": 200.0, "SoliderGenerateCost": 5,
///    ...}, "pointer": {"frameCount": ..., "frames": [...]}, "hashes": [[60, "9c1f..."], [120,
///    "..."], ..., [1124, "..."]], "result": "win", "frames": 1124}
/// A hash entry is [frames of play done, 16 hex digits]. "tuning" holds the stored form of
/// every tuning key (an integer or a float, as the tuning manager reads it); replaying stores
/// them before the level starts.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/pointer_recording.h"
#include "headless/level_runner.h"

namespace engine {
class Engine;
}
namespace HC {
class Main;
}

namespace inkfront::headless {

struct Replay {
    /// Frames of play between two hashes.
    static constexpr int kHashInterval = 60;

    int stage = 1;     // regular stage (used when creative is 0)
    int creative = 0;  // creative stage, 0 for a regular stage
    uint64_t seed = 1;
    int screenWidth = 0, screenHeight = 0;
    std::vector<std::pair<std::string, std::string>> prefs;
    /// The tuning keys in their stored form (integer or float JSON numbers).
    nlohmann::json tuning = nlohmann::json::object();
    engine::PointerRecording pointer;
    /// [frames of play done, hash], increasing; the last one is taken at the end.
    std::vector<std::pair<int, uint64_t>> hashes;
    std::string result;
    int frames = 0;

    nlohmann::json ToJson() const;
    /// Parses the file form; throws engine::AssetError naming `source` and the JSON path of a
    /// bad value.
    static Replay FromJson(const nlohmann::json& json, const std::string& source);
    /// Reads a file; throws engine::AssetError when it is missing or malformed.
    static Replay Load(const std::filesystem::path& file);
    /// Writes the file form; throws engine::GameError when the file cannot be written.
    void Save(const std::filesystem::path& file) const;
};

/// A 64-bit hash (FNV-1a) of the battle now: the field flag, position and hit points of every
/// soldier (own, enemy and pooled), cannon, fire, tent and castle, and the draw gauge.
uint64_t BattleHash(const HC::Main& main);
/// The hash as 16 hex digits.
std::string HashText(uint64_t hash);
/// "win" or "lose" once a castle fell, "timeout" while play goes on.
std::string LevelOutcome(const HC::Main& main);

/// What the recorder needs to know of the level it records.
struct ReplayLevel {
    int stage = 1;
    int creative = 0;
    /// The seed of the engine that plays the level.
    uint64_t seed = 1;
    /// Preference values set before the level (as `inkfront sim --pref` gives them).
    std::vector<std::pair<std::string, std::string>> prefs;
    /// The level `eng` shows (the stage template on the field), with the engine's seed. For a
    /// front end that did not choose the stage itself (the desktop client), called as play
    /// begins.
    static ReplayLevel Shown(engine::Engine& eng);
};

/// Records one level of play. Attach it to an engine whose battle has just entered play (the
/// first frame of play not run yet), call AfterFrame after every frame of play; it finishes by
/// itself when the battle leaves play (a castle fell) or at Finish. The engine must outlive the
/// recording (until finished). Main thread only.
class ReplayRecorder {
  public:
    /// Notes the level, the screen size and the tuning in force, and starts capturing the
    /// pointer from the next frame on (play frame 0).
    /// Throws std::runtime_error when the engine shows no battle.
    void Begin(engine::Engine& eng, ReplayLevel level);
    /// After each frame of play: a hash every kHashInterval frames; the end of play finishes.
    void AfterFrame(engine::Engine& eng);
    /// Finishes now (a level stopped before its end): the last hash and the pointer capture.
    void Finish(engine::Engine& eng);

    bool recording() const { return _recording; }
    bool finished() const { return _finished; }
    /// The replay so far; complete once finished (then `result` is "win", "lose" or "timeout").
    const Replay& replay() const { return _replay; }

  private:
    Replay _replay;
    bool _recording = false;
    bool _finished = false;
    int _frame = 0;
};

/// Runs the level with `policy` (RunLevel) and records it into `replay`.
LevelResult RecordLevel(const LevelOptions& options, PlayPolicy& policy, Replay& replay);

/// Plays a replay's pointer from the first frame of play (the screen size comes with
/// ReplayOptions). Throws std::runtime_error from Begin when the battle does not show.
class ReplayPolicy final : public PlayPolicy {
  public:
    explicit ReplayPolicy(const Replay& replay) : _replay(replay) {}
    void Begin(engine::Engine& eng) override;

  private:
    const Replay& _replay;
};

/// The level options that replay `replay` (stage, seed, screen, preference and tuning values,
/// frames).
LevelOptions ReplayOptions(const Replay& replay);

/// What replaying found.
struct ReplayCheck {
    /// Every recorded hash matched, at the recorded frames, and the result is the same.
    bool equal = false;
    /// Hashes compared and equal before the first difference.
    int matched = 0;
    /// Frames of play done at the first hash that differs (or is missing).
    std::optional<int> firstDifference;
    uint64_t recordedHash = 0, replayedHash = 0;
    LevelResult result;
};

/// Compares a level being replayed with the replay's hashes, frame by frame (VerifyReplay and
/// the desktop client's `replay --watch`).
class ReplayComparer {
  public:
    /// `replay` must outlive the comparer.
    explicit ReplayComparer(const Replay& replay) : _replay(replay) {}
    /// After each frame of play, `frames` being the frames of play done: compares the hash
    /// when the replay has one there, or when the level ended (left play) or reached the
    /// replay's length.
    void AfterFrame(engine::Engine& eng, int frames);
    /// True once the level left play or reached the replay's length.
    bool ended() const { return _ended; }
    /// Hashes compared and equal so far.
    int matched() const { return _check.matched; }
    /// The first difference so far.
    std::optional<int> firstDifference() const { return _check.firstDifference; }
    /// The verdict for a level that ended with `result`.
    ReplayCheck Finish(LevelResult result) const;

  private:
    const Replay& _replay;
    ReplayCheck _check;
    size_t _next = 0;  // the next recorded hash to compare
    bool _ended = false;
};

/// Plays the replay again headless and compares the hashes. `afterFrame`, when given, sees the
/// battle after each frame of play, with the frames of play done (for state dumps).
ReplayCheck VerifyReplay(const Replay& replay,
                         const std::function<void(const HC::Main&, int frames)>& afterFrame = {});

}  // namespace inkfront::headless
