/// Rigidbody2D: a Box2D body that moves its scene object in world x and y.
///
/// The body joins the physics world in OnEnable and leaves in OnDisable; the colliders on its
/// object and on children without a body of their own move with it. Its rotation is frozen:
/// physics never turns the object and never changes its z. Each fixed step the world first
/// moves the body to its transform when code (or a parent) moved that transform, then steps,
/// then writes the body's x, y back into the transform's world position.
///
/// The properties may be read and written at any time on the main thread; while the body is
/// out of the world they are kept and applied when it joins.
#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/math/math.h"
#include "engine/physics/geometry2d.h"

class b2Body;

namespace engine {

class Collider2D;
class PhysicsWorld;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

class Rigidbody2D : public Component {
    INKFRONT_COMPONENT(Rigidbody2D)
  public:
    Rigidbody2D();
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return _type; }
    void bodyType(RigidbodyType2D value);
    /// World units per second.
    Vector2 velocity() const;
    void velocity(Vector2 value);
    /// Multiplies the world gravity for this body.
    float gravityScale() const { return _gravityScale; }
    void gravityScale(float value);
    /// A body that is not simulated has no contacts, does not move and is not found by queries.
    bool simulated() const { return _simulated; }
    void simulated(bool value);
    /// Mass of a dynamic body; values below kMinMass become kMinMass.
    float mass() const { return _mass; }
    void mass(float value);
    /// Linear damping per second (0: none).
    float drag() const { return _drag; }
    void drag(float value);
    /// The body's world x, y (its transform's while out of the world).
    Vector2 position() const;
    bool IsSleeping() const;
    void WakeUp();
    bool inWorld() const { return _body != nullptr; }

    /// Settings: "bodyType" ("Dynamic", "Kinematic", "Static"), "mass" (> 0), "drag" (>= 0),
    /// "gravityScale", "simulated", "velocity" ([x, y]).
    void Configure(Settings& settings) override;

    static constexpr float kMinMass = 1e-4f;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    friend class PhysicsWorld;
    void ApplyMass();

    RigidbodyType2D _type = RigidbodyType2D::Dynamic;
    Vector2 _velocity{};
    float _gravityScale = 1;
    bool _simulated = true;
    float _mass = 1;
    float _drag = 0;

    // World state, owned by PhysicsWorld.
    PhysicsWorld* _world = nullptr;
    b2Body* _body = nullptr;
    std::vector<Collider2D*> _attached;
    Vector3 _syncedPosition{};  // the transform's world position the body last agreed with
    float _syncedAngle = 0;
    geometry2d::PlanarAngleCache _planarAngle;  // of the transform's rotation
    Vector2 _writtenPosition{};                 // the body position last written to the transform
};

}  // namespace engine
