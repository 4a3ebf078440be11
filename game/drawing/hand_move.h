/// The tutorial hand's motion on the begin screen: a looping swing of the hand image's local x,
/// left and back, right and back, each move 0.3 seconds.
#pragma once

#include "engine/tween/sequence.h"

namespace engine {
class Transform;
}

namespace HC {

class HandMove {
  public:
    /// Seconds of each of the four moves.
    static constexpr float AnimDuration = 0.3f;
    /// How far the hand swings to each side, in its parent's local (canvas) units.
    static constexpr float SwingDistance = 200.0f;

    /// Keeps the hand's transform and builds the motion, paused.
    void Init(engine::Transform* transform);
    /// Builds the sequence: to −200 (sine out), to 0 (sine in), to +200 (sine out), to 0 (sine
    /// in), looping forever, paused, and ended with the hand's object.
    void SetAnimation();
    void PlayAnimation() { _sequence.Play(); }
    void PauseAnimation() { _sequence.Pause(); }

    engine::Transform* transform() const { return _transform; }
    const engine::Sequence& sequence() const { return _sequence; }

  private:
    engine::Transform* _transform = nullptr;
    engine::Sequence _sequence;
};

}  // namespace HC
