/*
 * Asks the enabled regions one by one and stops at the first hit; an empty list answers false.
 */
#include "game/drawing/region_index.h"

#include "game/drawing/region_generator.h"

namespace HC {

bool RegionIndex::AnyMeetsRayToCamera(engine::Vector3 origin, int layer) const {
    for (const RegionGenerator* region : _regions)
        if (region->MeetsRayToCamera(origin, layer)) return true;
    return false;
}

}  // namespace HC
