/// BoxCollider2D: a rectangle of `size`, turned with its object about z.
#pragma once

#include "engine/physics/collider2d.h"

namespace engine {

class BoxCollider2D : public Collider2D {
    INKFRONT_COMPONENT(BoxCollider2D)
  public:
    Vector2 size() const { return _size; }
    /// Each side clamped to at least Collider2D::kMinShapeSize.
    void size(Vector2 value);
    /// Settings: those of Collider2D and "size" ([w, h], both > 0).
    void Configure(Settings& settings) override;

  protected:
    void BuildFixtures(FixtureBuilder& builder) override;

  private:
    Vector2 _size{1, 1};
};

}  // namespace engine
