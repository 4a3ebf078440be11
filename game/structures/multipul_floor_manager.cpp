/*
 * Owns the floors in one list and searches a parallel list of plain pointers, so callers get
 * pointers that stay valid while the manager lives.
 */
#include "game/structures/multipul_floor_manager.h"

#include "engine/core/errors.h"
#include "engine/core/object.h"
#include "game/structures/multipul_floor.h"

namespace HC {

MultipulFloorManager::MultipulFloorManager() = default;
MultipulFloorManager::~MultipulFloorManager() = default;

MultipulFloor* MultipulFloorManager::AddMultipulFloor(
    std::unique_ptr<MultipulFloor> multipulFloor) {
    MultipulFloor* raw = multipulFloor.get();
    _multipulFloors.push_back(std::move(multipulFloor));
    _multipulFloorList.push_back(raw);
    return raw;
}

MultipulFloor* MultipulFloorManager::GetMultipulFloor(
    const engine::SceneObject* multipulFloorObj) const {
    // Compares object identity, floor by floor; each floor must have had its Init, as its
    // transform is null before that.
    for (MultipulFloor* floor : _multipulFloorList)
        if (floor->viewTransform()->gameObject() == multipulFloorObj) return floor;
    throw engine::GameError("multipu floor が存在しない");
}

}  // namespace HC
