/// The primary pointer as the engine sees it once per frame, and the backends that supply it.
/// Positions are screen pixels with the origin at the bottom left of the window.
#pragma once

#include "engine/math/math.h"

namespace engine {

/// The primary pointer at one frame: pressed or not, and where.
struct PointerSample {
    /// Pressed.
    bool down = false;
    /// Screen pixels.
    Vector2 position{};
    /// Member-wise equality.
    friend bool operator==(const PointerSample&, const PointerSample&) = default;
};

/// Where the pointer comes from (the device, a script, a recording). The input system calls
/// Next exactly once per frame, at the input step, and compares it with the previous sample to
/// find presses and releases; a press and a release must therefore come in different frames.
class PointerBackend {
  public:
    /// Owned by the input system once handed to it.
    virtual ~PointerBackend() = default;
    /// The pointer for the frame being sampled.
    virtual PointerSample Next() = 0;
};

}  // namespace engine
