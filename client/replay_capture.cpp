/*
 * Drives the recorder through a single level, saving when it finishes or when Close cuts it short,
 * whichever comes first.
 */
#include "client/replay_capture.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace inkfront::client {

void ReplayCapture::Begin(engine::Engine& eng) {
    if (_saved || _recorder.recording()) return;
    _recorder.Begin(eng, inkfront::headless::ReplayLevel::Shown(eng));
}

void ReplayCapture::AfterTick(engine::Engine& eng) {
    if (!_recorder.recording()) return;
    _recorder.AfterFrame(eng);
    if (_recorder.finished()) Save();
}

void ReplayCapture::Close(engine::Engine& eng) {
    if (_saved || !_recorder.recording()) return;
    _recorder.Finish(eng);
    Save();
}

void ReplayCapture::Save() {
    // Set before writing, so even a failed save is final: Begin won't record again, and the error
    // is only logged.
    _saved = true;
    try {
        _recorder.replay().Save(_file);
        engine::Log::Info("replay saved: " + _file.string());
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("replay not saved: ") + e.what());
    }
}

}  // namespace inkfront::client
