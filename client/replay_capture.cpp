#include "client/replay_capture.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/frame/main.h"

namespace inkfront::client {

namespace {
// The replayer seeds the level's random generator with this as play begins, so that what ran
// before the level (the begin screen, earlier levels) does not change it.
constexpr uint64_t kPlaySeed = 1;
}  // namespace

void ReplayCapture::AfterTick(engine::Engine& eng) {
    if (_saved) return;
    if (_recorder.recording()) {
        _recorder.AfterFrame(eng);
        if (_recorder.finished()) Save();
        return;
    }
    HC::Main* main = eng.FindObjectOfType<HC::Main>();
    if (!main || !main->stateMachine() ||
        main->stateMachine()->currentStateType() != HC::GameDefine::GlobalState::Play)
        return;
    _recorder.Begin(eng, inkfront::headless::ReplayLevel::FromPrefs(eng, 1, kPlaySeed));
}

void ReplayCapture::Close(engine::Engine& eng) {
    if (_saved || !_recorder.recording()) return;
    _recorder.Finish(eng);
    Save();
}

void ReplayCapture::Save() {
    _saved = true;
    try {
        _recorder.replay().Save(_file);
        engine::Log::Info("replay saved: " + _file.string());
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("replay not saved: ") + e.what());
    }
}

}  // namespace inkfront::client
