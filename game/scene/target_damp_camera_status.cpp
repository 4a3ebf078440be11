/*
 * Reads the battle camera's smoothing time and front offset from settings, with defaults of 0.5
 * seconds and zero.
 */
#include "game/scene/target_damp_camera_status.h"

#include "engine/core/registry.h"
#include "engine/core/settings.h"

namespace HC {

INKFRONT_REGISTER_COMPONENT(TargetDampCameraStatus);

void TargetDampCameraStatus::Configure(engine::Settings& settings) {
    _smooth = settings.Float("smooth", DefaultSmooth);
    _offset = settings.Float("offset", 0.0f);
}

}  // namespace HC
