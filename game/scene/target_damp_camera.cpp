/*
 * Moves two cameras once the player's front passes a start line. The touch camera widens at once
 * and rises smoothly, while the main view's target glides down and back. Init must come first,
 * because the update uses the stored pointers unchecked.
 */
#include "game/scene/target_damp_camera.h"

#include <limits>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "game/scene/target_damp_camera_status.h"

namespace HC {

void TargetDampCamera::Init(engine::Transform* targetCameraTransform,
                            TargetDampCameraStatus* status, engine::Camera* touchCamera) {
    _targetCameraTransform = targetCameraTransform;
    _targetDampCameraStatus = status;
    _touchCamera = touchCamera;
    // The rise is measured from this height, so a second Init after the camera has moved would
    // raise the base.
    _initYPosition = touchCamera->transform()->position().y;
}

float TargetDampCamera::orthographicSize() const {
    return _touchCamera->orthographicSize() - MinOrthographicSize;
}

void TargetDampCamera::UpdateFromController() {
    const float front = _upperSoliderYPosition + _targetDampCameraStatus->offset();
    // The cameras hold their place here; they do not glide back to the start.
    if (front < FollowStartFront) return;
    const float past = front - FollowStartFront;
    // Front 0 gives past 4 and follow 3.6: size 5.148, touch camera rise 2.52, target y -7.6 and z
    // -10.8.
    const float follow = FollowRate * past;
    const float smooth = _targetDampCameraStatus->smooth();
    const float deltaTime = engine::Time::deltaTime();
    constexpr float kNoSpeedLimit = std::numeric_limits<float>::infinity();

    _touchCamera->orthographicSize(engine::Mathf::Clamp(
        MinOrthographicSize + SizePerFollow * follow, MinOrthographicSize, MaxOrthographicSize));
    engine::Transform* touch = _touchCamera->transform();
    const engine::Vector3 touchNow = touch->position();
    const engine::Vector3 touchGoal{0, _initYPosition + TouchCameraRisePerFollow * follow,
                                    touchNow.z};
    // Each camera has its own velocity, carried from frame to frame; sharing one would mix the two
    // motions.
    touch->position(
        engine::Mathf::SmoothDamp(touchNow, touchGoal, _vel, smooth, kNoSpeedLimit, deltaTime));

    const engine::Vector3 targetGoal{0, FollowStartFront - follow, -TargetBackPerFront * past};
    _targetCameraTransform->position(engine::Mathf::SmoothDamp(_targetCameraTransform->position(),
                                                               targetGoal, _velocity, smooth,
                                                               kNoSpeedLimit, deltaTime));
}

}  // namespace HC
