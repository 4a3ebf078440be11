/*
 * Keeps a moving average and a run total for each timing.
 */
#include "client/frame_stats.h"

namespace inkfront::client {

void FrameStats::AddTick(double ms) {
    // The first sample sets the average; later ones move it a sixtieth of the difference: 10 ms,
    // then 70 ms, gives 11.
    _tick = _ticks ? _tick + (ms - _tick) * kSmoothing : ms;
    _tickTotal += ms;
    ++_ticks;
}

void FrameStats::AddFrame(double renderMs, double frameMs) {
    _render = _frames ? _render + (renderMs - _render) * kSmoothing : renderMs;
    _frame = _frames ? _frame + (frameMs - _frame) * kSmoothing : frameMs;
    _renderTotal += renderMs;
    _frameTotal += frameMs;
    ++_frames;
}

}  // namespace inkfront::client
