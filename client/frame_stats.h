/// Running averages of the client's frame times, for the debug panel and for measurements.
#pragma once

namespace inkfront::client {

/// Exponential averages over roughly the last second of frames, plus the totals of the run.
class FrameStats {
  public:
    /// Adds one logic frame that took `ms` milliseconds of wall time.
    void AddTick(double ms);
    /// Adds one rendered frame: drawing took `renderMs`, the whole loop pass `frameMs`.
    void AddFrame(double renderMs, double frameMs);

    double tickMs() const { return _tick; }
    double renderMs() const { return _render; }
    double frameMs() const { return _frame; }
    /// Over the whole run.
    double meanTickMs() const { return _ticks ? _tickTotal / _ticks : 0; }
    double meanRenderMs() const { return _frames ? _renderTotal / _frames : 0; }
    double meanFrameMs() const { return _frames ? _frameTotal / _frames : 0; }
    long frames() const { return _frames; }

  private:
    static constexpr double kSmoothing = 1.0 / 60.0;
    double _tick = 0, _render = 0, _frame = 0;
    double _tickTotal = 0, _renderTotal = 0, _frameTotal = 0;
    long _ticks = 0, _frames = 0;
};

}  // namespace inkfront::client
