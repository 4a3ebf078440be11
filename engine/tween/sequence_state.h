/// The inside of a sequence, shared by the TweenSystem that owns it and the handles and object
/// links that refer to it. Not part of the public interface.
#pragma once

#include <functional>
#include <vector>

#include "engine/tween/tween.h"

namespace engine::detail {

/// One appended step: a tween, or an interval (no setter).
struct SequenceStep {
    FloatTween tween;
    double start = 0;  // seconds into the loop
    float from = 0;    // read when the step first starts
    bool started = false;
};

struct SequenceState {
    std::vector<SequenceStep> steps;
    std::vector<SceneObject*> links;
    std::function<void()> onComplete;
    double duration = 0;
    double position = 0;  // seconds into the current loop
    size_t index = 0;     // first step not yet completed in this loop
    int loops = 1;
    int completedLoops = 0;
    bool autoKill = true;
    bool playing = true;
    bool complete = false;
    bool killed = false;

    /// Plays `dt` seconds forward.
    void Advance(double dt);
    /// Back to the start: every started step, last first, returns to its start value.
    void Rewind();

  private:
    void Apply(SequenceStep& step, float t);
};

}  // namespace engine::detail
