/*
 * Turns soldiers and sets their speed, writing straight to the body's velocity or the transform's
 * local rotation. The functions keep nothing between calls; only a LookAlongCache remembers its
 * last offset and rotation. LookAlong does not test the length of its offset, as HasDirection is
 * the separate check for that.
 */
#include "game/soldiers/solider_motion.h"

#include <array>
#include <cstdint>

#include "engine/core/bit_cast.h"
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
    // Compares the length of the whole velocity, whatever its direction. With `speed` 0.5, a body
    // at 0.3 gets a new velocity of 0.5 forward, not 0.3 plus something.
    if (body.velocity().magnitude() < speed) MoveForward(body, view, speed);
}

engine::Quaternion LookAlong(engine::Vector2 offset) {
    return engine::Quaternion::LookRotation(engine::Vector3(offset.x, offset.y, 0),
                                            -engine::Vector3::forward());
}

engine::Quaternion LookAlongCache::operator()(engine::Vector2 offset) {
    // Bit for bit: an offset equal as floats (0 and -0) may give another rotation.
    if (_valid && engine::BitCast<std::array<uint32_t, 2>>(offset) ==
                      engine::BitCast<std::array<uint32_t, 2>>(_offset))
        return _look;
    _valid = true;
    _offset = offset;
    _look = LookAlong(offset);
    return _look;
}

void StandUpright(engine::Transform& view) {
    static const engine::Quaternion upright = engine::Quaternion::Euler(engine::Vector3::zero());
    const engine::Quaternion current = view.localRotation();
    // Compared bit for bit: 0 and -0 are equal as floats yet not the same rotation bits.
    if (engine::BitCast<std::array<uint32_t, 4>>(current) ==
        engine::BitCast<std::array<uint32_t, 4>>(upright))
        return;
    view.localRotation(upright);
}

bool HasDirection(engine::Vector2 offset) {
    // Squared lengths avoid a square root: 1e-10 here means an offset of length 0.00001.
    return offset.sqrMagnitude() >= SoliderConstants::MinSqrTurnOffset;
}

float PlaneDistance(engine::Vector3 a, engine::Vector3 b) {
    return engine::Vector2::Distance(a.xy(), b.xy());
}

}  // namespace HC::SoliderMotion
