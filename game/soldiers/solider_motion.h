/// Movement helpers shared by the soldier behaviours.
#pragma once

#include "engine/math/math.h"
#include "game/definitions/game_define.h"

namespace engine {
class Transform;
class Rigidbody2D;
}  // namespace engine

namespace HC::SoliderMotion {

/// +1 for the own army (pulled up the field), -1 for the enemy (pulled down).
float GravityScale(ArmyType armyType);
/// Sets the body's velocity to the transform's forward (x, y) times `speed`.
void MoveForward(engine::Rigidbody2D& body, const engine::Transform& view, float speed);
/// Tops the speed up to `speed` along the forward when the body is slower; a faster body (pushed
/// by gravity or by others) is left alone.
void KeepSpeed(engine::Rigidbody2D& body, const engine::Transform& view, float speed);
/// The rotation that looks along (offset.x, offset.y, 0) with its up toward the camera.
engine::Quaternion LookAlong(engine::Vector2 offset);
/// Sets the local rotation to no turn at all. A transform already upright, as a straight
/// marcher is after its first frame, is left alone, so its subtree keeps its world poses.
void StandUpright(engine::Transform& view);
/// LookAlong for one soldier, kept for the offset it was last asked: a fighter and its
/// partner often stand still, and the look rotation is the dearest part of turning.
class LookAlongCache {
  public:
    engine::Quaternion operator()(engine::Vector2 offset);

  private:
    bool _valid = false;
    engine::Vector2 _offset;
    engine::Quaternion _look;
};
/// True when the offset is long enough to give a direction.
bool HasDirection(engine::Vector2 offset);
/// 2D distance between two world positions (x and y only).
float PlaneDistance(engine::Vector3 a, engine::Vector3 b);

}  // namespace HC::SoliderMotion
