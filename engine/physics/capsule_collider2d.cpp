/*
 * Approximates a capsule for Box2D with one convex fixture: a disc, a thin box or an
 * eight-cornered polygon, depending on its proportions. BuildFixtures also stores the capsule's
 * core segment and radius in body space. ContainsPoint tests against those, so its answer follows
 * the true round caps and is only meaningful after a build.
 */
#include "engine/physics/capsule_collider2d.h"

#include <algorithm>

#include "engine/core/registry.h"
#include "engine/core/settings.h"
#include "engine/physics/fixture_builder.h"

namespace engine {

INKFRONT_REGISTER_COMPONENT(CapsuleCollider2D);

namespace {
// Box2D welds hull points closer than half its linear slop.
constexpr float kThinRadius = 4 * b2_linearSlop;
}  // namespace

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
    if (dir == "Vertical")
        direction(CapsuleDirection2D::Vertical);
    else if (dir == "Horizontal")
        direction(CapsuleDirection2D::Horizontal);
    else
        s.Fail("direction", "expected \"Vertical\" or \"Horizontal\"");
}

std::array<Vector2, 8> CapsuleCollider2D::Outline(Vector2 size, CapsuleDirection2D direction) {
    const bool vertical = direction == CapsuleDirection2D::Vertical;
    const float r = (vertical ? size.x : size.y) / 2;
    // Half the straight part. A vertical 2 by 6 capsule has r = 1 and h = 2, so its corners are at
    // (1, 2) and about (0.5, 2.87), a little short of the real tip at 3.
    const float h = (vertical ? size.y : size.x) / 2 - r;
    // Corners at 0, 60, 120 and 180 degrees around the top cap's centre, then the bottom's.
    const float c = r * 0.5f, s = r * 0.8660254f;
    std::array<Vector2, 8> upright = {
        {{r, -h}, {r, h}, {c, h + s}, {-c, h + s}, {-r, h}, {-r, -h}, {-c, -h - s}, {c, -h - s}}};
    if (vertical) return upright;
    // Lying down: the upright outline turned a quarter clockwise stays counter-clockwise.
    for (Vector2& p : upright) p = {p.y, -p.x};
    return upright;
}

void CapsuleCollider2D::BuildFixtures(FixtureBuilder& builder) {
    Vector2 scale = builder.absScale();
    Vector2 scaled{std::max(_size.x * scale.x, kMinShapeSize),
                   std::max(_size.y * scale.y, kMinShapeSize)};
    const bool vertical = _direction == CapsuleDirection2D::Vertical;
    const float width = vertical ? scaled.x : scaled.y;
    const float length = vertical ? scaled.y : scaled.x;
    const Vector2 centre = builder.ToBody({0, 0});
    // The radius and segment are set before the early returns below, so they are current whichever
    // fixture is chosen.
    _radius = width / 2;
    // A capsule wider than it is long would go negative; 0 collapses it to a disc.
    const float halfSegment = std::max(length / 2 - _radius, 0.0f);
    const Vector2 axis = builder.Turn(vertical ? Vector2{0, 1} : Vector2{1, 0});
    _segmentA = centre - axis * halfSegment;
    _segmentB = centre + axis * halfSegment;

    if (halfSegment <= b2_linearSlop) {
        b2CircleShape disc;
        disc.m_p = ToB2(centre);
        disc.m_radius = _radius;
        builder.Add(disc);
        return;
    }
    if (_radius < kThinRadius) {
        // Too thin for the eight corners to stay apart in Box2D's hull: a plain box.
        b2PolygonShape box;
        const float halfWidth = std::max(_radius, b2_linearSlop);
        // The extents are unturned because SetAsBox takes the angle itself, unlike the polygon
        // corners, which are turned one by one.
        box.SetAsBox(vertical ? halfWidth : length / 2, vertical ? length / 2 : halfWidth,
                     ToB2(centre), builder.angle());
        builder.Add(box);
        return;
    }
    b2Vec2 corners[8];
    const auto outline = Outline(scaled, _direction);
    for (int i = 0; i < 8; ++i) corners[i] = ToB2(centre + builder.Turn(outline[i]));
    b2PolygonShape polygon;
    polygon.Set(corners, 8);
    builder.Add(polygon);
}

bool CapsuleCollider2D::ContainsPoint(Vector2 worldPoint) const {
    if (!box2dBody()) return false;
    // The inverse body transform brings the point into the space where the segment is stored.
    const Vector2 p = FromB2(b2MulT(box2dBody()->GetTransform(), ToB2(worldPoint)));
    const Vector2 ab = _segmentB - _segmentA;
    const float lengthSq = ab.sqrMagnitude();
    // Projects the point onto the segment; a disc can have zero length, hence the guard. For a
    // segment from (0, -2) to (0, 2) and point (0.5, 2.5), t is 1.125, clamped to 1, and the
    // squared distance 0.5 is inside radius 1.
    float t = lengthSq > 0 ? Vector2::Dot(p - _segmentA, ab) / lengthSq : 0;
    t = std::clamp(t, 0.0f, 1.0f);
    return (p - (_segmentA + ab * t)).sqrMagnitude() <= _radius * _radius;
}

}  // namespace engine
