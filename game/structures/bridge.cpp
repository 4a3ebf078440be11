/*
 * Opens the bridge to soldiers and copies the target points, so later changes to the caller's
 * vector do not reach it.
 */
#include "game/structures/bridge.h"

namespace HC {

void Bridge::Init(engine::Transform* centerTransform,
                  const std::vector<engine::Transform*>& targetPointTransform) {
    _canGetIn = true;
    SetCenterTransform(centerTransform);
    _targetPointTransform = targetPointTransform;
}

}  // namespace HC
