/// The game without a window: an engine with an isolated (memory-only) preferences store,
/// booted on the loading scene like the app, with a scripted pointer to press the screen.
/// Unless INKFRONT_DATA_DIR names a folder, the first one makes a temporary data folder for the
/// process (removed at exit), so that nothing the services record reaches the player's data.
/// Used by `inkfront sim`, the bot, replays, balance runs and the end-to-end tests.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/definitions/game_define.h"
#include "game/flow/stage_choice.h"

namespace engine {
class ScriptedPointer;
}
namespace HC {
class Main;
}

namespace inkfront::headless {

/// True while the begin screen shows its play button.
bool PlayButtonShown(engine::Engine& eng);
/// Makes a scripted pointer the engine's input and taps the begin screen's play button with
/// it, as a finger would: play begins inside one of the next two Ticks. Every front end starts
/// play this way, so that the frame in which play begins runs alike everywhere. Returns the
/// pointer (owned by the engine's input system).
engine::ScriptedPointer& TapPlayButton(engine::Engine& eng);

/// Taps the result screen's button (next stage or retry) with a scripted pointer, as a finger
/// would; false when neither is shown.
bool TapResultButton(engine::Engine& eng);

/// Answers a dialog that stands over the game as a player who wants to play on does, with a
/// tap of a scripted pointer: the privacy-consent dialog's agree button, the star-rating
/// prompt's "not now" (or "cancel" once a star was chosen; submitting would open the store
/// page). The dialog closes within the next two Ticks. False when none shows.
bool AnswerDialog(engine::Engine& eng);
/// True while the consent dialog or the rating prompt stands over the game.
bool DialogShown(engine::Engine& eng);

class HeadlessGame {
  public:
    explicit HeadlessGame(uint64_t seed = 1);
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    engine::Engine& engine() { return *_engine; }
    engine::Prefs& prefs() { return _engine->prefs(); }
    /// Every log line since construction (or since the last ForgetLog).
    const engine::LogCapture& log() const { return _log; }
    /// Drops the log lines kept so far: a run of many levels keeps the current level's only.
    void ForgetLog() { _log.Clear(); }

    void SelectStage(int stage) { HC::SelectStage(prefs(), stage); }
    void SelectCreative(int creative) { HC::SelectCreativeStage(prefs(), creative); }

    /// Loads "Loading" and ticks until the battle scene has started. Throws std::runtime_error
    /// (with the first error logged) when it does not.
    void Boot();
    /// Ticks until the battle scene was loaded again and has started (after a result).
    void WaitForNextLevel(int maxFrames = 600);
    /// Taps the begin screen's play button with the pointer and ticks until play runs.
    void PressPlay();

    /// Main of the current battle scene; null before Boot.
    HC::Main* main() const;
    HC::GameDefine::GlobalState state() const;
    /// The pointer the engine samples while no other backend is installed.
    engine::ScriptedPointer& pointer() { return *_pointer; }
    /// Makes the scripted pointer the engine's input again (after another backend was used).
    void UseScriptedPointer();

    void Tick(int frames = 1) { _engine->Run(frames); }

  private:
    void WaitForStart(int maxFrames);
    engine::LogCapture _log;
    std::unique_ptr<engine::Engine> _engine;
    engine::ScriptedPointer* _pointer = nullptr;
};

}  // namespace inkfront::headless
