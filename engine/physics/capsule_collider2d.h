/// CapsuleCollider2D: a rectangle of `size` with fully rounded ends. Vertical: the width is
/// the diameter and the ends are at the top and bottom; Horizontal: the other way round. A size
/// whose length is not above its width gives a disc.
///
/// Box2D has no capsule, and a capsule of three fixtures (two discs and a box) triples the
/// contacts of a packed army, so bodies collide with one eight-sided polygon whose corners lie
/// on the capsule (each end cap drawn with three edges; it falls short of the true cap by at
/// most 13 % of the radius). Point and ray queries test the exact capsule.
#pragma once

#include <array>

#include "engine/physics/collider2d.h"

namespace engine {

enum class CapsuleDirection2D { Vertical, Horizontal };

class CapsuleCollider2D : public Collider2D {
    INKFRONT_COMPONENT(CapsuleCollider2D)
  public:
    Vector2 size() const { return _size; }
    /// Each side clamped to at least Collider2D::kMinShapeSize.
    void size(Vector2 value);
    CapsuleDirection2D direction() const { return _direction; }
    void direction(CapsuleDirection2D value);
    /// Settings: those of Collider2D, "size" ([w, h], both > 0) and "direction" ("Vertical",
    /// "Horizontal").
    void Configure(Settings& settings) override;

    /// The polygon Box2D gets for a capsule of `size` (already scaled), centred on the origin,
    /// counter-clockwise. Only for a size whose length is above its width.
    static std::array<Vector2, 8> Outline(Vector2 size, CapsuleDirection2D direction);

  protected:
    void BuildFixtures(FixtureBuilder& builder) override;
    bool ContainsPoint(Vector2 worldPoint) const override;

  private:
    Vector2 _size{0.5f, 1};
    CapsuleDirection2D _direction = CapsuleDirection2D::Vertical;
    // The exact capsule as last built, in body space: its core segment and radius.
    Vector2 _segmentA{}, _segmentB{};
    float _radius = 0;
};

}  // namespace engine
