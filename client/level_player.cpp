#include "client/level_player.h"

#include <fmt/format.h>

#include "client/replay_capture.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/frame/main.h"
#include "headless/bot_policy.h"
#include "headless/headless_game.h"
#include "headless/level_runner.h"

namespace inkfront::client {

namespace {

/// The bot looks at the result screen this long (frames) before it taps the button, and taps
/// again after as long when the screen still shows.
constexpr int kResultLookFrames = 90;
/// A tap on the play button that did not begin play (a dialog came up over it) is repeated
/// after this many frames.
constexpr int kPlayTapRetryFrames = 30;
/// After answering a dialog the bot waits this long (frames) for it to close.
constexpr int kDialogCloseFrames = 10;

HC::GameDefine::GlobalState StateOf(engine::Engine& eng) {
    HC::Main* main = eng.FindObjectOfType<HC::Main>(true);
    // Begin also stands for a scene without a ready state machine, so BeforeTick can ask right
    // after a scene load.
    if (!main || !main->haveInitializedStateMachine() || !main->stateMachine())
        return HC::GameDefine::GlobalState::Begin;
    return main->stateMachine()->currentStateType();
}

}  // namespace

LevelPlayer::LevelPlayer(const ClientOptions& options) : _options(options) {
    if (_options.player == Player::Replay) {
        _replay = headless::Replay::Load(_options.replay);
        _comparer = std::make_unique<headless::ReplayComparer>(*_replay);
    }
    if (!_options.record.empty()) _capture = std::make_unique<ReplayCapture>(_options.record);
}

LevelPlayer::~LevelPlayer() = default;

uint64_t LevelPlayer::seed() const {
    // A replay brings its own seed, which overrides the one in the options.
    return _replay ? _replay->seed : _options.seed;
}

void LevelPlayer::PrepareEngine(engine::Engine& eng) const {
    if (_replay) {
        headless::PrepareLevel(eng, headless::ReplayOptions(*_replay));
    } else if (_options.player == Player::Bot) {
        headless::LevelOptions level;
        level.stage = _options.stage > 0 ? _options.stage : 1;
        level.creative = _options.creative;
        headless::PrepareLevel(eng, level);
    }
}

std::unique_ptr<headless::PlayPolicy> LevelPlayer::NewPolicy() const {
    switch (_options.player) {
        case Player::Bot:
            return std::make_unique<headless::BotPolicy>(
                nullptr, headless::FindBotSkill(_options.botSkill), _options.seed);
        case Player::Replay:
            // BeginPlay has already raised _levels, so the first level is 1 here. Later levels get
            // no policy.
            if (_levels == 1) return std::make_unique<headless::ReplayPolicy>(*_replay);
            return nullptr;
        case Player::Person:
            // A scripted run replays its pointer recording in the first level.
            if (_levels == 1 && _options.pressPlay && !_options.input.empty())
                return std::make_unique<headless::RecordingPolicy>(_options.input.string());
            return nullptr;
    }
    return nullptr;
}

void LevelPlayer::BeginPlay(engine::Engine& eng) {
    _inPlay = true;
    _frame = 0;
    ++_levels;
    // Has to follow the increment of _levels, which NewPolicy reads.
    _policy = NewPolicy();
    if (_policy) _policy->Begin(eng);
    if (_capture) _capture->Begin(eng);
}

void LevelPlayer::BeforeTick(engine::Engine& eng) {
    if (eng.sceneLoadCount() != _sceneLoad) {
        // A new level (or the loading scene): its play has not begun.
        _sceneLoad = eng.sceneLoadCount();
        _tapped = false;
        _tapFrames = 0;
        _inPlay = false;
        _resultFrames = 0;
        _policy.reset();
    }
    // The bot answers what a person would before it taps anything else (not in play: no
    // dialog comes up while the battle runs).
    if (_options.player == Player::Bot && StateOf(eng) != HC::GameDefine::GlobalState::Play &&
        AnswerDialogs(eng))
        return;
    if (_inPlay) {
        const auto state = StateOf(eng);
        if (_policy && state == HC::GameDefine::GlobalState::Play)
            _policy->BeforeFrame(eng, _frame);
        if (_options.player == Player::Bot && state == HC::GameDefine::GlobalState::Result &&
            ++_resultFrames % kResultLookFrames == 0)
            headless::TapResultButton(eng);
        return;
    }
    const bool presses =
        _options.player != Player::Person || (_options.frames > 0 && _options.pressPlay);
    const bool wanted = _options.player != Player::Replay || _levels == 0;
    if (_tapped && ++_tapFrames % kPlayTapRetryFrames == 0 && _options.player == Player::Bot)
        _tapped = false;
    if (presses && wanted && !_tapped && headless::PlayButtonShown(eng)) {
        headless::TapPlayButton(eng);
        _tapped = true;
        _playPressed = true;
    }
    if (StateOf(eng) == HC::GameDefine::GlobalState::Play) {
        BeginPlay(eng);
        if (_policy) _policy->BeforeFrame(eng, _frame);
    }
}

bool LevelPlayer::AnswerDialogs(engine::Engine& eng) {
    if (_dialogFrames > 0) {
        --_dialogFrames;
        return true;
    }
    if (!headless::AnswerDialog(eng)) return false;
    _dialogFrames = kDialogCloseFrames;
    return true;
}

void LevelPlayer::AfterTick(engine::Engine& eng) {
    if (_levels > 0) ++_framesSinceFirstPlay;
    if (!_inPlay) return;
    ++_frame;
    if (_capture) _capture->AfterTick(eng);
    if (eng.sceneLoadCount() != _sceneLoad) {
        // The level's scene went away in this frame (a reload from the debug panel): its
        // battle is gone, and so is the watched replay's level, which did not end as recorded.
        _inPlay = false;
        if (_comparer && _levels == 1 && !_check) {
            headless::LevelResult stopped;
            stopped.result = "stopped";
            stopped.frames = _frame;
            _check = _comparer->Finish(stopped);
            engine::Log::Warning(StatusText());
        }
        return;
    }
    if (_comparer && _levels == 1 && !_comparer->ended()) {
        _comparer->AfterFrame(eng, _frame);
        if (_comparer->ended()) {
            headless::LevelResult result;
            HC::Main* main = eng.FindObjectOfType<HC::Main>(true);
            result.result = headless::LevelOutcome(*main);
            result.frames = _frame;
            _check = _comparer->Finish(result);
            engine::Log::Info(StatusText());
        }
    }
}

void LevelPlayer::Close(engine::Engine& eng) {
    if (_capture) _capture->Close(eng);
}

std::string LevelPlayer::StatusText() const {
    switch (_options.player) {
        case Player::Person:
            return {};
        case Player::Bot:
            return fmt::format("bot, level {}, frame {}", _levels, _frame);
        case Player::Replay:
            break;
    }
    // Only a replay gets this far, so _replay and _comparer are set.
    const std::string file = _options.replay.filename().string();
    if (_check) {
        if (_check->equal)
            return fmt::format("{}: every hash matched ({}), result {} at frame {}", file,
                               _check->matched, _check->result.result, _check->result.frames);
        return fmt::format(
            "{}: hashes differ from frame {}; recorded {} at frame {}, replayed {} at frame {}",
            file, *_check->firstDifference, _replay->result, _replay->frames, _check->result.result,
            _check->result.frames);
    }
    if (auto first = _comparer->firstDifference())
        return fmt::format("{}: frame {} of {}, hash differs at frame {}", file, _frame,
                           _replay->frames, *first);
    return fmt::format("{}: frame {} of {}, {} hashes equal", file, _frame, _replay->frames,
                       _comparer->matched());
}

}  // namespace inkfront::client
