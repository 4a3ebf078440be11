#include "game/soldiers/solider_motion.h"

#include "engine/core/object.h"
#include "engine/physics/rigidbody2d.h"
#include "game/soldiers/solider_constants.h"

namespace HC::SoliderMotion {

float GravityScale(ArmyType armyType) {
    return armyType == ArmyType::Own ? 1.0f : -1.0f;
}

void MoveForward(engine::Rigidbody2D& body, const engine::Transform& view, float speed) {
    body.velocity(view.forward().xy() * speed);
}

void KeepSpeed(engine::Rigidbody2D& body, const engine::Transform& view, float speed) {
    if (body.velocity().magnitude() < speed) MoveForward(body, view, speed);
}

engine::Quaternion LookAlong(engine::Vector2 offset) {
    return engine::Quaternion::LookRotation(engine::Vector3(offset.x, offset.y, 0),
                                            -engine::Vector3::forward());
}

bool HasDirection(engine::Vector2 offset) {
    return offset.sqrMagnitude() >= SoliderConstants::MinSqrTurnOffset;
}

float PlaneDistance(engine::Vector3 a, engine::Vector3 b) {
    return engine::Vector2::Distance(a.xy(), b.xy());
}

}  // namespace HC::SoliderMotion
