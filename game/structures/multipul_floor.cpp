/*
 * Fills a floor from its view; the multiplier is read once, so later status changes do not reach
 * it.
 */
#include "game/structures/multipul_floor.h"

#include "game/structures/multipul_floor_status.h"

namespace HC {

void MultipulFloor::Init(engine::Transform* viewTransform,
                         const MultipulFloorStatus& multipulFloorStatus) {
    _viewTransform = viewTransform;
    _multiplyValue = multipulFloorStatus.multipulValue();
}

}  // namespace HC
