#include "engine/physics/collider2d.h"

#include "engine/core/engine.h"
#include "engine/core/settings.h"
#include "engine/physics/fixture_builder.h"
#include "engine/physics/physics_world.h"

namespace engine {

// Room for the one fixture of most shapes from the start: a pooled object that joins the world
// for the first time in the middle of a battle then builds without allocating.
Collider2D::Collider2D() {
    _fixtures.reserve(1);
}

Collider2D::~Collider2D() {
    // Normally gone through OnDisable/OnDestroy; this covers a component freed without them.
    if (_world) {
        _world->RemoveCollider(this);
        _world->ForgetCollider(this);
    }
}

void Collider2D::isTrigger(bool value) {
    if (value == _isTrigger) return;
    _isTrigger = value;
    // Rebuilt at once, so the old kind's contacts end now and a query sees the new kind.
    if (_world) _world->Rebuild(this);
}

void Collider2D::offset(Vector2 value) {
    if (value == _offset) return;
    _offset = value;
    ShapeChanged();
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    // A collider that just joined is attached lazily; settle that first.
    if (_dirty) _world->Flush();
    return _attachedBody;
}

void Collider2D::ShapeChanged() {
    if (_world) _world->MarkDirty(this);
}

bool Collider2D::OverlapPoint(Vector2 worldPoint) {
    if (!_world) return false;
    _world->Flush();
    if (!_body || !_body->IsEnabled()) return false;
    return ContainsPoint(worldPoint);
}

bool Collider2D::RefitFixtures(FixtureBuilder&) {
    return false;
}

bool Collider2D::ContainsPoint(Vector2 worldPoint) const {
    for (const b2Fixture* f : _fixtures)
        if (f->TestPoint(ToB2(worldPoint))) return true;
    return false;
}

void Collider2D::Configure(Settings& settings) {
    isTrigger(settings.Bool("isTrigger", _isTrigger));
    offset(settings.Vec2("offset", _offset));
}

void Collider2D::OnEnable() {
    engine().GetSystem<PhysicsWorld>().AddCollider(this);
}

void Collider2D::OnDisable() {
    if (_world) _world->RemoveCollider(this);
}

void Collider2D::OnDestroy() {
    if (_world) _world->RemoveCollider(this);
    if (auto* world = engine().FindSystem<PhysicsWorld>()) world->ForgetCollider(this);
}

}  // namespace engine
