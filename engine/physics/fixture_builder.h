// Adds a collider's Box2D fixtures to a body (internal to engine/physics).
#pragma once

#include <box2d/box2d.h>

#include <vector>

#include "engine/physics/collider2d.h"
#include "engine/physics/geometry2d.h"
#include "engine/physics/rigidbody2d.h"

namespace engine {

inline b2Vec2 ToB2(Vector2 v) {
    return {v.x, v.y};
}
inline Vector2 FromB2(b2Vec2 v) {
    return {v.x, v.y};
}
inline b2BodyType ToB2(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
        case RigidbodyType2D::Dynamic:
            break;
    }
    return b2_dynamicBody;
}

class FixtureBuilder {
  public:
    /// Every fixture is a sensor when the collider is a trigger; density 0 (bodies take their
    /// mass from Rigidbody2D).
    static constexpr float kFriction = 0.4f;

    FixtureBuilder(b2Body* body, Collider2D& collider, const ShapePlacement& placement)
        : _body(body), _collider(collider), _placement(placement), _turn(placement.angle) {}

    /// A point of the shape (object-local x, y, before the offset) in body space.
    Vector2 ToBody(Vector2 shapePoint) const {
        Vector2 p = shapePoint + _collider.offset();
        p = {p.x * _placement.scale.x, p.y * _placement.scale.y};
        return _placement.position + _turn(p);
    }
    /// A direction of the shape in body space (rotation only).
    Vector2 Turn(Vector2 v) const { return _turn(v); }
    float angle() const { return _placement.angle; }
    Vector2 absScale() const {
        return {std::fabs(_placement.scale.x), std::fabs(_placement.scale.y)};
    }

    void Add(const b2Shape& shape) {
        b2FixtureDef def;
        def.shape = &shape;
        def.density = 0;
        def.friction = kFriction;
        def.isSensor = _collider.isTrigger();
        def.userData.pointer = reinterpret_cast<uintptr_t>(&_collider);
        _collider._fixtures.push_back(_body->CreateFixture(&def));
    }

    // A refit: the collider's fixtures are taken out of its list (into `out`), and each is
    // either kept (back into the list, in the new order) or destroyed.
    void TakeFixtures(std::vector<b2Fixture*>& out) {
        out.swap(_collider._fixtures);
        _collider._fixtures.clear();
    }
    void Keep(b2Fixture* fixture) { _collider._fixtures.push_back(fixture); }
    void Destroy(b2Fixture* fixture) { _body->DestroyFixture(fixture); }

  private:
    b2Body* _body;
    Collider2D& _collider;
    ShapePlacement _placement;
    geometry2d::Turn _turn;  // by the placement's angle
};

inline Collider2D* ColliderOf(const b2Fixture* fixture) {
    // Box2D only offers the user data through a non-const accessor.
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

}  // namespace engine
