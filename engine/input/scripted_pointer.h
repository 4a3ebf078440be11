/// A pointer driven by a script of frames: tests and the bot queue presses, moves and releases.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/input/pointer.h"

namespace engine {

/// Each queued step is the pointer of one frame, consumed in order one per frame. With the
/// queue empty the pointer stays as the last step left it (held stays held). The bot may also
/// queue one step before each Tick.
class ScriptedPointer : public PointerBackend {
  public:
    /// One frame pressed at `position` (a press when it was up).
    void Press(Vector2 position) { _steps.push_back({true, position}); }
    /// One frame still pressed, at `position`. Moving a released pointer only moves it.
    void MoveTo(Vector2 position);
    /// One frame released at the current position (a release when it was down).
    void Release();
    /// `frames` frames unchanged.
    void Hold(int frames);
    /// Press at `from`, then `frames` frames moving in a straight line to `to` (the last at
    /// `to`), pointer still pressed afterwards.
    void Drag(Vector2 from, Vector2 to, int frames);
    /// Press, hold for `heldFrames` more frames, release: a tap or a click.
    void Tap(Vector2 position, int heldFrames = 0);

    /// Steps still queued.
    int pending() const { return static_cast<int>(_steps.size() - _next); }
    /// The next queued step, else the last one again.
    PointerSample Next() override;

  private:
    // The state the next queued step starts from (the last step queued, or the current one).
    PointerSample Last() const { return _next == _steps.size() ? _current : _steps.back(); }
    // The queue: steps from _next on are still to come. Consumed steps leave in whole runs,
    // keeping the storage, so a frame that takes a step frees nothing.
    std::vector<PointerSample> _steps;
    size_t _next = 0;
    PointerSample _current;
};

}  // namespace engine
