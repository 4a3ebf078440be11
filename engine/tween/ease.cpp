/*
 * Turns a tween's normalised time into progress, either linearly or along part of a sine or cosine
 * wave.
 */
#include "engine/tween/ease.h"

#include <cmath>

#include "engine/math/math.h"
#include "engine/math/trig.h"

namespace engine {

float EaseValue(Ease ease, float t) {
    t = Mathf::Clamp01(t);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - Cos(t * kPi * 0.5f);
        case Ease::OutSine:
            return Sin(t * kPi * 0.5f);
        case Ease::InOutSine:
            // At t = 0.25 this is -0.5 * (0.707 - 1), about 0.146.
            return -0.5f * (Cos(kPi * t) - 1.0f);
    }
    // Reached only when `ease` holds no listed enumerator; progress is then linear.
    return t;
}

}  // namespace engine
