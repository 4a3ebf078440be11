/*
 * Turns a radius, offset and object scale into one Box2D circle fixture. A new radius only goes
 * through ShapeChanged, so the fixture follows at the world's next rebuild.
 */
#include "engine/physics/circle_collider2d.h"

#include <algorithm>

#include "engine/core/registry.h"
#include "engine/core/settings.h"
#include "engine/physics/fixture_builder.h"

namespace engine {

INKFRONT_REGISTER_COMPONENT(CircleCollider2D);

void CircleCollider2D::radius(float value) {
    _radius = std::max(value, kMinShapeSize);
    ShapeChanged();
}

void CircleCollider2D::Configure(Settings& s) {
    Collider2D::Configure(s);
    float r = s.Float("radius", _radius);
    // The negated test also catches NaN, which r <= 0 would let through.
    if (!(r > 0)) s.Fail("radius", "expected a radius above 0");
    radius(r);
}

void CircleCollider2D::BuildFixtures(FixtureBuilder& builder) {
    Vector2 scale = builder.absScale();
    b2CircleShape circle;
    circle.m_p = ToB2(builder.ToBody({0, 0}));
    // Radius 0.5 at scale (-2, 1) gives 0.5 * 2 = 1.
    circle.m_radius = std::max(_radius * std::max(scale.x, scale.y), kMinShapeSize);
    builder.Add(circle);
}

}  // namespace engine
