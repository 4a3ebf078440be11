/// The battle camera model: moves the touch camera and the main view's target as the player's
/// front advances up the field.
#pragma once

#include "engine/math/math.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace HC {

class TargetDampCameraStatus;

/// Created at stage set-up and held by Main as a model; the scene objects it moves belong to
/// the scene. Updated last in every play frame's model update. Main thread only.
class TargetDampCamera {
  public:
    /// Touch camera half-height at the closest view, and the widest it gets.
    static constexpr float MinOrthographicSize = 4.5f;
    static constexpr float MaxOrthographicSize = 6.5f;
    /// Fronts (offset included) below this leave both cameras where they are.
    static constexpr float FollowStartFront = -4.0f;
    /// How far the view follows the front (b = FollowRate × distance past FollowStartFront).
    static constexpr float FollowRate = 0.9f;
    /// Per unit of b: growth of the touch camera's size and rise of its target.
    static constexpr float SizePerFollow = 0.18f;
    static constexpr float TouchCameraRisePerFollow = 0.7f;
    /// The camera target sits at y = FollowStartFront − b and moves back (−z) by this per unit
    /// of front past FollowStartFront.
    static constexpr float TargetBackPerFront = 2.7f;

    /// Stores the scene parts (non-owning) and records the touch camera's y as the initial y.
    void Init(engine::Transform* targetCameraTransform, TargetDampCameraStatus* status,
              engine::Camera* touchCamera);

    /// The player's front (highest y of the player's soldiers), written before each update.
    void upperSoliderYPosition(float value) { _upperSoliderYPosition = value; }
    float upperSoliderYPosition() const { return _upperSoliderYPosition; }
    /// The touch camera's orthographic size above the closest view: 0 up to 2 at the widest.
    float orthographicSize() const;

    /// One smoothing step of both cameras toward the targets of the current front.
    void UpdateFromController();

    engine::Transform* targetCameraTransform() const { return _targetCameraTransform; }

  private:
    engine::Transform* _targetCameraTransform = nullptr;
    float _upperSoliderYPosition = 0;
    engine::Camera* _touchCamera = nullptr;
    engine::Vector3 _velocity{};
    engine::Vector3 _vel{};
    TargetDampCameraStatus* _targetDampCameraStatus = nullptr;
    float _initYPosition = 0;
};

}  // namespace HC
