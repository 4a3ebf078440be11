/// The root of the battle's cameras: the touch camera and the main view's target.
#pragma once

#include "game/frame/base_root_view.h"

namespace engine {
class Camera;
}

namespace HC {

class TargetDampCamera;

/// Settings: "targetCameraTransform" (the object the main view follows) and "touchCamera" (the
/// orthographic Camera used for touch mapping and rays). A TargetDampCameraStatus sits below
/// this root. Its own frame operations do nothing: the model moves the cameras.
class CameraRoot : public BaseRootView {
    INKFRONT_COMPONENT(CameraRoot)
  public:
    void Configure(engine::Settings& settings) override;

    /// Stage set-up: finds the main camera and the status, keeps the model (held by Main) and
    /// initialises it with this root's camera target, status and touch camera. Throws
    /// engine::GameError when the model, the touch camera, the camera target or the status is
    /// missing.
    void Init(TargetDampCamera* targetDampCamera);

    engine::Camera* touchCamera() const { return _touchCamera; }
    engine::Camera* mainCamera() const { return _mainCamera; }
    TargetDampCamera* targetDampCamera() const { return _targetDampCamera; }

    void UpdateFromController(int currentFrame) override;

  private:
    engine::Transform* _targetCameraTransform = nullptr;
    engine::Camera* _touchCamera = nullptr;
    TargetDampCamera* _targetDampCamera = nullptr;
    engine::Camera* _mainCamera = nullptr;
};

}  // namespace HC
