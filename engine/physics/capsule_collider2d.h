/// CapsuleCollider2D: a rectangle of `size` with fully rounded ends. Vertical: the width is
/// the diameter and the ends are at the top and bottom; Horizontal: the other way round. A size
/// whose length is not above its width gives a disc.
#pragma once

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

protected:
    void BuildFixtures(FixtureBuilder& builder) override;

private:
    Vector2 _size{0.5f, 1};
    CapsuleDirection2D _direction = CapsuleDirection2D::Vertical;
};

}  // namespace engine
