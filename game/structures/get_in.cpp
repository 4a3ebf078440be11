/*
 * Derives a crossing's own transform from its centre, which must not be null.
 */
#include "game/structures/get_in.h"

#include "engine/core/object.h"

namespace HC {

void GetIn::SetCenterTransform(engine::Transform* centerTransform) {
    _centerTransform = centerTransform;
    _getInTransform = centerTransform->parent();
}

}  // namespace HC
