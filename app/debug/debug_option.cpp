/*
 * Puts a number on a grid counted from the lower bound, then inside the bounds.
 */
#include "app/debug/debug_option.h"

#include <algorithm>
#include <cmath>

namespace HyperCasualTemplate {

float ClampToRangeAndStep(float value, std::optional<float> min, std::optional<float> max,
                          std::optional<float> step) {
    if (std::isnan(value)) value = min.value_or(0);
    if (step && *step > 0) {
        const float origin = min.value_or(0);
        value = origin + std::round((value - origin) / *step) * *step;
    }
    // The bounds come last because snapping can overshoot: with 0 to 10 by 4, 10 snaps to 12 and
    // returns to 10.
    if (min) value = std::max(value, *min);
    if (max) value = std::min(value, *max);
    return value;
}

}  // namespace HyperCasualTemplate
