/*
 * Builds a rectangular Box2D fixture from a size that settings or code can change. Both routes go
 * through the size setter, which clamps and then calls ShapeChanged.
 */
#include "engine/physics/box_collider2d.h"

#include <algorithm>

#include "engine/core/registry.h"
#include "engine/core/settings.h"
#include "engine/physics/fixture_builder.h"

namespace engine {

INKFRONT_REGISTER_COMPONENT(BoxCollider2D);

void BoxCollider2D::size(Vector2 value) {
    _size = {std::max(value.x, kMinShapeSize), std::max(value.y, kMinShapeSize)};
    ShapeChanged();
}

void BoxCollider2D::Configure(Settings& s) {
    Collider2D::Configure(s);
    Vector2 v = s.Vec2("size", _size);
    // Written as a negated test so that nan is refused as well.
    if (!(v.x > 0 && v.y > 0)) s.Fail("size", "expected a width and height above 0");
    size(v);
}

void BoxCollider2D::BuildFixtures(FixtureBuilder& builder) {
    Vector2 scale = builder.absScale();
    // Clamped again after scaling, since a small scale can shrink a valid size below the minimum.
    float hx = std::max(_size.x * scale.x, kMinShapeSize) / 2;
    float hy = std::max(_size.y * scale.y, kMinShapeSize) / 2;
    b2PolygonShape box;
    box.SetAsBox(hx, hy, ToB2(builder.ToBody({0, 0})), builder.angle());
    builder.Add(box);
}

}  // namespace engine
