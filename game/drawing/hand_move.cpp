/*
 * Builds an endless sideways swing for a transform and leaves it paused, so Init alone starts no
 * movement.
 */
#include "game/drawing/hand_move.h"

#include "engine/core/object.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace HC {

void HandMove::Init(engine::Transform* transform) {
    _transform = transform;
    SetAnimation();
}

void HandMove::SetAnimation() {
    // Ends any earlier sequence first, so that two never move the same transform.
    _sequence.Kill();
    _sequence = engine::Tween::NewSequence();
    // Local x goes to -SwingDistance, 0, +SwingDistance and back to 0, so a round takes four times
    // AnimDuration and the next begins without a jump. The easing slows the hand at both ends and
    // keeps it fastest through the middle.
    _sequence
        .Append(engine::Tween::LocalMoveX(_transform, -SwingDistance, AnimDuration)
                    .SetEase(engine::Ease::OutSine))
        .Append(
            engine::Tween::LocalMoveX(_transform, 0.0f, AnimDuration).SetEase(engine::Ease::InSine))
        .Append(engine::Tween::LocalMoveX(_transform, SwingDistance, AnimDuration)
                    .SetEase(engine::Ease::OutSine))
        .Append(
            engine::Tween::LocalMoveX(_transform, 0.0f, AnimDuration).SetEase(engine::Ease::InSine))
        .SetLoops(-1)
        .SetLink(_transform->gameObject());
    _sequence.Pause();
}

}  // namespace HC
