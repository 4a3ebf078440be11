/// What a contact callback receives.
#pragma once

#include <span>

#include "engine/math/math.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class SceneObject;

/// One point of a solid contact, in world x, y.
struct ContactPoint2D {
    Vector2 point;
    /// Unit normal pointing from the other collider toward the receiving one.
    Vector2 normal;
};

/// A solid contact between two colliders, as seen by one of them (the receiver). Passed to
/// Component::OnCollisionStay2D; valid only during that call (the contact points live in the
/// physics world's buffers).
struct Collision2D {
    /// The other party's collider (the one the receiver touches).
    Collider2D* collider = nullptr;
    /// The receiver's own collider.
    Collider2D* otherCollider = nullptr;
    /// The body of the other party's collider; null for a collider without a body.
    Rigidbody2D* rigidbody = nullptr;
    /// The body of the receiver's collider; null when it has none.
    Rigidbody2D* otherRigidbody = nullptr;
    /// The other party's scene object.
    SceneObject* gameObject = nullptr;
    /// At most kMaxContactPoints points.
    std::span<const ContactPoint2D> contacts;

    static constexpr int kMaxContactPoints = 8;
};

}  // namespace engine
