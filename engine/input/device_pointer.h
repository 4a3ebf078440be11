/// The pointer of a real device: the desktop client feeds it the window's button and motion
/// events between frames, and it hands them to the input system one frame at a time.
#pragma once

#include <deque>

#include "engine/input/pointer.h"

namespace engine {

/// Event-fed backend. Positions are engine screen pixels (origin bottom left: the client flips
/// the window's y). A press and a release that arrive between the same two frames are spread
/// over consecutive frames, so that a quick click is never lost. Main thread only.
class DevicePointer : public PointerBackend {
  public:
    /// Most button changes kept between two frames; older ones are merged away.
    static constexpr int kMaxQueuedChanges = 32;

    /// The primary button went down at `position`.
    void ButtonDown(Vector2 position);
    /// The primary button went up at `position`.
    void ButtonUp(Vector2 position);
    /// The pointer moved to `position` (pressed or not).
    void Motion(Vector2 position);
    /// The window lost the pointer (focus lost, touch cancelled): a held press is released.
    void Cancel();

    /// The next queued button change, else the pointer as it is now.
    PointerSample Next() override;

  private:
    void Push(PointerSample sample);
    std::deque<PointerSample> _changes;
    PointerSample _current;
};

}  // namespace engine
