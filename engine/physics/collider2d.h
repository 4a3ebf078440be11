/// Collider2D: the base of the 2D shapes (circle, box, capsule, polygon).
///
/// A collider is in the physics world while it is enabled on an active object: it joins in
/// OnEnable and leaves in OnDisable (its contacts end; its own components get no callbacks
/// while it is out, the other parties get their trigger exits). It is attached to the nearest
/// Rigidbody2D on its object or a parent; without one it stands still as a static shape that
/// follows its transform. The shape lies in world x, y: the collider takes its object's world
/// x, y, its rotation about z and its scale, and ignores rotation about x and y. Its z is the
/// plane that ray intersection queries meet it in.
///
/// All calls on the main thread, outside Box2D's step (our callbacks are always outside it).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/math.h"

class b2Body;
class b2Fixture;

namespace engine {

class FixtureBuilder;
class PhysicsWorld;
class Rigidbody2D;

/// Where a collider's shape sits on its Box2D body: a translation, a turn (radians) and the
/// object's scale, applied to the shape after its offset.
struct ShapePlacement {
    Vector2 position{};
    float angle = 0;
    Vector2 scale{1, 1};
    bool operator==(const ShapePlacement&) const = default;
};

class Collider2D : public Component {
  public:
    ~Collider2D() override;

    /// A trigger reports OnTriggerEnter2D/Exit2D and lets bodies through. Switching rebuilds
    /// the shape: contacts of the old kind end, the new kind's begin at the next fixed step.
    bool isTrigger() const { return _isTrigger; }
    void isTrigger(bool value);
    /// Shift of the shape in the object's local x, y (before scale).
    Vector2 offset() const { return _offset; }
    void offset(Vector2 value);

    /// The body this collider moves with; null when it stands alone or is out of the world.
    Rigidbody2D* attachedRigidbody() const;
    /// True while the collider takes part in the world (enabled on an active object).
    bool inWorld() const { return _id != 0; }
    /// Whether the world point (x, y) lies in the shape at the pose of the last fixed step (or
    /// of joining). False when out of the world or on a body that is not simulated.
    bool OverlapPoint(Vector2 worldPoint);

    /// Settings: "isTrigger" (bool), "offset" ([x, y]).
    void Configure(Settings& settings) override;

    /// The smallest radius or side a shape is built with.
    static constexpr float kMinShapeSize = 0.001f;

  protected:
    Collider2D();
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Adds the Box2D fixtures of the shape (called by the world when it (re)builds).
    virtual void BuildFixtures(FixtureBuilder& builder) = 0;
    /// Brings the built fixtures up to a changed shape on the same body and placement, keeping
    /// those whose geometry did not change (and so their contacts). False when this kind of
    /// shape cannot: the world then destroys the fixtures and builds them anew.
    virtual bool RefitFixtures(FixtureBuilder& builder);
    /// Point test in world x, y against the built fixtures. Shapes that Box2D cannot test
    /// (outlines) override it.
    virtual bool ContainsPoint(Vector2 worldPoint) const;
    /// Subclasses call this when their shape settings change; the world rebuilds the fixtures
    /// before its next step or query.
    void ShapeChanged();

    b2Body* box2dBody() const { return _body; }
    const std::vector<b2Fixture*>& fixtures() const { return _fixtures; }

  private:
    friend class PhysicsWorld;
    friend class FixtureBuilder;
    friend class ContactRecorder;

    bool _isTrigger = false;
    Vector2 _offset{};

    // World state, owned by PhysicsWorld.
    PhysicsWorld* _world = nullptr;
    uint32_t _id = 0;  // registration number, new on every join; 0 when out
    Rigidbody2D* _attachedBody = nullptr;
    b2Body* _body = nullptr;  // the attached body's, or our own static one
    bool _ownsBody = false;
    std::vector<b2Fixture*> _fixtures;
    ShapePlacement _placement;
    int _layer = 0;
    float _z = 0;
    bool _dirty = false;
    bool _isPolygon = false;
    uint32_t _queryStamp = 0;
};

}  // namespace engine
