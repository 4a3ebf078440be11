/// Float tweens: a value moved from where it stands when the tween starts to a target, over a
/// duration, along an ease. They run inside sequences (sequence.h).
#pragma once

#include <functional>

#include "engine/tween/ease.h"

namespace engine {

class SceneObject;
class Transform;

/// One float animation, not yet running. Append it to a Sequence (or run it alone with
/// Tween::Play). The start value is read through `getter` when the tween starts.
struct FloatTween {
    /// Reads the value (once, when the tween starts); null for a pause.
    std::function<float()> getter;
    /// Writes the value each frame the tween runs; null for a pause.
    std::function<void(float)> setter;
    /// The end value.
    float to = 0;
    /// Seconds of scaled time; negative counts as 0.
    float duration = 0;
    /// The curve from the start value to `to`.
    Ease ease = Ease::Linear;
    /// The object whose state the tween writes, when it has one: its destruction kills any
    /// sequence holding the tween, so nothing writes into a destroyed object.
    SceneObject* target = nullptr;

    /// Sets the ease; returns the tween for chaining.
    FloatTween& SetEase(Ease e) {
        ease = e;
        return *this;
    }
};

}  // namespace engine
