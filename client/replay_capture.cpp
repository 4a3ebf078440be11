/*
 * Writes one replay file per level, driving a recorder through Begin, then AfterTick after each
 * logic frame. Save runs once the recorder has finished, or when Close ends it early; while
 * nothing is being recorded, AfterTick and Close do nothing.
 */
#include "client/replay_capture.h"

#include <fmt/format.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace inkfront::client {

// For `run.rep`, level 3 gives `run-3.rep` in the same directory.
std::filesystem::path ReplayCapture::FileOf(int level) const {
    if (level <= 1) return _file;
    std::filesystem::path file = _file;
    file.replace_filename(
        fmt::format("{}-{}{}", _file.stem().string(), level, _file.extension().string()));
    return file;
}

void ReplayCapture::Begin(engine::Engine& eng) {
    // A level whose scene went away without a frame after it is written first.
    if (_recorder.recording()) AfterTick(eng);
    // Counted only after the earlier level is saved, because Save derives its file name from
    // `_levels`.
    ++_levels;
    _recorder.Begin(eng, inkfront::headless::ReplayLevel::Shown(eng));
}

void ReplayCapture::AfterTick(engine::Engine& eng) {
    if (!_recorder.recording()) return;
    _recorder.AfterFrame(eng);
    if (_recorder.finished()) Save(_recorder.cutShort() ? "the scene was left" : "");
}

void ReplayCapture::Close(engine::Engine& eng) {
    if (!_recorder.recording()) return;
    _recorder.Finish(eng);
    Save("the game was closed during play");
}

void ReplayCapture::Save(std::string_view endedBy) {
    const std::filesystem::path file = FileOf(_levels);
    // A level left unsaved keeps its number, so the next one's name skips it.
    if (_recorder.empty()) {
        engine::Log::Warning(fmt::format(
            "replay not saved: the level ended before its first hash (frame {} of play)",
            inkfront::headless::Replay::kHashInterval));
        return;
    }
    try {
        _recorder.replay().Save(file);
        if (!endedBy.empty())
            engine::Log::Info(fmt::format("replay saved, cut short at frame {} of play ({}): {}",
                                          _recorder.replay().frames, endedBy, file.string()));
        else
            engine::Log::Info("replay saved: " + file.string());
    } catch (const std::exception& e) {
        // A failed write is logged and goes no further, so play can go on.
        engine::Log::Error(std::string("replay not saved: ") + e.what());
    }
}

}  // namespace inkfront::client
