/*
 * Keeps the settings of a physics body and passes them on to Box2D while a body exists. Most
 * setters store the value in a field and then, when _body is set, apply it there too, so they work
 * in or out of the world. OnEnable asks PhysicsWorld to add the body; OnDisable, OnDestroy and the
 * destructor ask it to remove the body if _world is set. Configure validates its values and goes
 * through the same setters.
 */
#include "engine/physics/rigidbody2d.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/registry.h"
#include "engine/core/settings.h"
#include "engine/physics/fixture_builder.h"
#include "engine/physics/physics_world.h"

namespace engine {

INKFRONT_REGISTER_COMPONENT(Rigidbody2D);

// Room for one collider from the start (as Collider2D keeps room for one fixture).
Rigidbody2D::Rigidbody2D() {
    _attached.reserve(1);
}

Rigidbody2D::~Rigidbody2D() {
    if (_world) _world->RemoveBody(this);
}

void Rigidbody2D::bodyType(RigidbodyType2D value) {
    _type = value;
    if (!_body) return;
    _body->SetType(ToB2(value));
    // Box2D's SetType recomputes the mass from the fixtures, so the configured mass has to be set
    // again.
    ApplyMass();
}

Vector2 Rigidbody2D::velocity() const {
    // Stepping changes the body's velocity but not _velocity, which holds the last value set here.
    return _body ? FromB2(_body->GetLinearVelocity()) : _velocity;
}

void Rigidbody2D::velocity(Vector2 value) {
    _velocity = value;
    if (_body) _body->SetLinearVelocity(ToB2(value));
}

void Rigidbody2D::gravityScale(float value) {
    _gravityScale = value;
    if (!_body) return;
    _body->SetGravityScale(value);
    // A sleeping body is not integrated, so it would ignore the new gravity until something else
    // woke it.
    _body->SetAwake(true);
}

void Rigidbody2D::simulated(bool value) {
    _simulated = value;
    if (_body) _body->SetEnabled(value);
}

void Rigidbody2D::mass(float value) {
    _mass = std::max(value, kMinMass);
    ApplyMass();
}

void Rigidbody2D::drag(float value) {
    _drag = std::max(value, 0.0f);
    if (_body) _body->SetLinearDamping(_drag);
}

Vector2 Rigidbody2D::position() const {
    return _body ? FromB2(_body->GetPosition()) : transform()->position().xy();
}

bool Rigidbody2D::IsSleeping() const {
    return _body && !_body->IsAwake();
}

void Rigidbody2D::WakeUp() {
    if (_body) _body->SetAwake(true);
}

void Rigidbody2D::ApplyMass() {
    if (!_body || _body->GetType() != b2_dynamicBody) return;
    // Box2D recomputes the mass from the fixtures whenever they change; ours is a setting.
    b2MassData data;
    data.mass = _mass;
    // The centre of mass stays at the body's origin, wherever the colliders sit. Zero inertia fits
    // a body that never turns.
    data.center.SetZero();
    data.I = 0;
    _body->SetMassData(&data);
}

void Rigidbody2D::Configure(Settings& s) {
    std::string type = s.String("bodyType", "Dynamic");
    if (type == "Dynamic")
        bodyType(RigidbodyType2D::Dynamic);
    else if (type == "Kinematic")
        bodyType(RigidbodyType2D::Kinematic);
    else if (type == "Static")
        bodyType(RigidbodyType2D::Static);
    else
        s.Fail("bodyType", "expected \"Dynamic\", \"Kinematic\" or \"Static\"");
    float m = s.Float("mass", _mass);
    // Written as a negated comparison so that NaN fails as well; the drag check below does the
    // same.
    if (!(m > 0)) s.Fail("mass", "expected a mass above 0");
    mass(m);
    float d = s.Float("drag", _drag);
    if (!(d >= 0)) s.Fail("drag", "expected a drag of 0 or more");
    drag(d);
    gravityScale(s.Float("gravityScale", _gravityScale));
    simulated(s.Bool("simulated", _simulated));
    velocity(s.Vec2("velocity", _velocity));
}

void Rigidbody2D::OnEnable() {
    engine().GetSystem<PhysicsWorld>().AddBody(this);
}

void Rigidbody2D::OnDisable() {
    if (_world) _world->RemoveBody(this);
}

void Rigidbody2D::OnDestroy() {
    if (_world) _world->RemoveBody(this);
}

}  // namespace engine
