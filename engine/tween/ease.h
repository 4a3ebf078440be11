/// Easing curves of the tweens: t in 0..1 to progress in 0..1.
#pragma once

namespace engine {

/// The eases the game uses.
enum class Ease { Linear, InSine, OutSine, InOutSine };

/// Progress of `ease` at normalised time `t` (clamped to 0..1); 0 at 0 and 1 at 1.
float EaseValue(Ease ease, float t);

}  // namespace engine
