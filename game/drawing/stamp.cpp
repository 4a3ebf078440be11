/*
 * Logs one fixed message per call; the region passed in is not used.
 */
#include "game/drawing/stamp.h"

#include "engine/core/log.h"
#include "engine/core/registry.h"

namespace HC {

INKFRONT_REGISTER_COMPONENT(Stamp);

void Stamp::CutStamp(RegionGenerator* regionGenerator) {
    (void)regionGenerator;
    engine::Log::Info("On Stamp");
}

}  // namespace HC
