// Who plays each level in the window: a person, the bot or a watched replay, on the headless
// tools' policies, recorder and replayer, so that a level runs in the window exactly as it runs
// headless (headless/replay.h says what a level's start state is).
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "client/client_options.h"
#include "headless/replay.h"

namespace engine {
class Engine;
}

namespace inkfront::headless {
class PlayPolicy;
}

namespace inkfront::client {

class ReplayCapture;

class LevelPlayer {
  public:
    /// Reads the replay or pointer recording the options name; throws std::runtime_error (or
    /// engine::AssetError) naming a bad file.
    explicit LevelPlayer(const ClientOptions& options);
    ~LevelPlayer();

    /// Stores in `eng`'s (memory-only) preferences and screen what the watch modes play: the
    /// replay's level, or the bot's stage. Does nothing for a person.
    void PrepareEngine(engine::Engine& eng) const;
    /// The engine's seed for this run.
    uint64_t seed() const;

    /// Before each logic frame: taps the play button of a begin screen that a watch mode or a
    /// scripted run waits on; when play has just begun, starts the level's policy and the
    /// recorder; gives the policy its frame of play. The bot answers the consent dialog and
    /// the rating prompt as a person would, and goes on from the result screen after a short
    /// look at it.
    void BeforeTick(engine::Engine& eng);
    /// After each logic frame of the level: the recorder and the replay's hashes follow it.
    void AfterTick(engine::Engine& eng);
    /// The window closes: a level being recorded is written as it stands.
    void Close(engine::Engine& eng);

    /// True once the play button was tapped for the first level.
    bool playPressed() const { return _playPressed; }
    /// Frames of play run in the current level.
    int playFrame() const { return _frame; }
    /// Logic frames run since the first level's play began (result screens and later levels
    /// included); 0 before it.
    int framesSinceFirstPlay() const { return _framesSinceFirstPlay; }
    /// Player::Replay: the replay's level ended (no more frames are to run).
    bool replayEnded() const { return _comparer && _comparer->ended(); }
    /// Player::Replay, once ended: the verdict (every hash and the result matched or not).
    std::optional<headless::ReplayCheck> replayCheck() const { return _check; }
    /// One line for the screen in the watch modes (frame of play, hashes); empty otherwise.
    std::string StatusText() const;

  private:
    std::unique_ptr<headless::PlayPolicy> NewPolicy() const;
    void BeginPlay(engine::Engine& eng);
    /// The bot: answers a dialog that stands over the game, then waits for it to close; true
    /// while doing so (nothing else is tapped in that frame).
    bool AnswerDialogs(engine::Engine& eng);

    ClientOptions _options;
    std::optional<headless::Replay> _replay;
    std::unique_ptr<ReplayCapture> _capture;
    std::unique_ptr<headless::ReplayComparer> _comparer;
    std::optional<headless::ReplayCheck> _check;
    std::unique_ptr<headless::PlayPolicy> _policy;
    int _sceneLoad = -1;    // the scene load of the current level
    int _levels = 0;        // levels whose play has begun
    bool _tapped = false;   // the play button of this level was tapped
    int _tapFrames = 0;     // frames since the play button was first tapped
    int _dialogFrames = 0;  // frames still to wait for an answered dialog to close
    bool _inPlay = false;   // play of this level has begun
    bool _playPressed = false;
    int _frame = 0;
    int _framesSinceFirstPlay = 0;
    int _resultFrames = 0;  // frames the result screen has shown (the bot then goes on)
};

}  // namespace inkfront::client
