#include "engine/physics/capsule_collider2d.h"

#include <algorithm>

#include "engine/core/registry.h"
#include "engine/core/settings.h"
#include "engine/physics/fixture_builder.h"

namespace engine {

INKFRONT_REGISTER_COMPONENT(CapsuleCollider2D);

void CapsuleCollider2D::size(Vector2 value) {
    _size = {std::max(value.x, kMinShapeSize), std::max(value.y, kMinShapeSize)};
    ShapeChanged();
}

void CapsuleCollider2D::direction(CapsuleDirection2D value) {
    _direction = value;
    ShapeChanged();
}

void CapsuleCollider2D::Configure(Settings& s) {
    Collider2D::Configure(s);
    Vector2 v = s.Vec2("size", _size);
    if (!(v.x > 0 && v.y > 0)) s.Fail("size", "expected a width and height above 0");
    size(v);
    std::string dir = s.String("direction", "Vertical");
    if (dir == "Vertical") direction(CapsuleDirection2D::Vertical);
    else if (dir == "Horizontal") direction(CapsuleDirection2D::Horizontal);
    else s.Fail("direction", "expected \"Vertical\" or \"Horizontal\"");
}

void CapsuleCollider2D::BuildFixtures(FixtureBuilder& builder) {
    // Box2D has no capsule: two discs joined by a box, all on the same body.
    Vector2 scale = builder.absScale();
    Vector2 scaled{std::max(_size.x * scale.x, kMinShapeSize),
                   std::max(_size.y * scale.y, kMinShapeSize)};
    const bool vertical = _direction == CapsuleDirection2D::Vertical;
    const float width = vertical ? scaled.x : scaled.y;
    const float length = vertical ? scaled.y : scaled.x;
    const float radius = width / 2;
    const float halfSegment = length / 2 - radius;
    const Vector2 centre = builder.ToBody({0, 0});

    b2CircleShape end;
    end.m_radius = radius;
    if (halfSegment <= 0) {
        end.m_p = ToB2(centre);
        builder.Add(end);
        return;
    }
    const Vector2 axis = builder.Turn(vertical ? Vector2{0, 1} : Vector2{1, 0});
    end.m_p = ToB2(centre + axis * halfSegment);
    builder.Add(end);
    end.m_p = ToB2(centre - axis * halfSegment);
    builder.Add(end);
    b2PolygonShape middle;
    middle.SetAsBox(vertical ? radius : halfSegment, vertical ? halfSegment : radius, ToB2(centre),
                    builder.angle());
    builder.Add(middle);
}

}  // namespace engine
