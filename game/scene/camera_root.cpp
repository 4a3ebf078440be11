/*
 * Connects the camera model to the scene. Configure reads the camera target and the touch camera,
 * and Init, which must come after it, hands both to the model together with the status found below
 * this root.
 */
#include "game/scene/camera_root.h"

#include "engine/core/errors.h"
#include "engine/core/registry.h"
#include "engine/core/settings.h"
#include "engine/render/camera.h"
#include "game/scene/target_damp_camera.h"
#include "game/scene/target_damp_camera_status.h"

namespace HC {

INKFRONT_REGISTER_COMPONENT(CameraRoot);

void CameraRoot::Configure(engine::Settings& settings) {
    engine::SceneObject* target = settings.Object("targetCameraTransform");
    // A missing target is kept as null here and only rejected in Init.
    _targetCameraTransform = target ? target->transform() : nullptr;
    _touchCamera = settings.Ref<engine::Camera>("touchCamera");
}

void CameraRoot::Init(TargetDampCamera* targetDampCamera) {
    _mainCamera = engine::Camera::main();
    _targetDampCamera = targetDampCamera;
    auto* status = GetComponentInChildren<TargetDampCameraStatus>(true);
    // Checked before the model is initialised, so it never receives a null target, status or touch
    // camera.
    if (!_targetDampCamera || !_touchCamera || !_targetCameraTransform || !status)
        throw engine::GameError(
            "CameraRoot needs its model, a touch camera, a camera target and a "
            "TargetDampCameraStatus");
    _targetDampCamera->Init(_targetCameraTransform, status, _touchCamera);
}

void CameraRoot::UpdateFromController(int currentFrame) {
    (void)currentFrame;
}

}  // namespace HC
