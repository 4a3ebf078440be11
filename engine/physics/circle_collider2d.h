/// CircleCollider2D: a disc. The radius scales with the larger of the object's |x|, |y| scale.
#pragma once

#include "engine/physics/collider2d.h"

namespace engine {

class CircleCollider2D : public Collider2D {
    INKFRONT_COMPONENT(CircleCollider2D)
  public:
    float radius() const { return _radius; }
    /// Clamped to at least Collider2D::kMinShapeSize.
    void radius(float value);
    /// Settings: those of Collider2D and "radius" (> 0).
    void Configure(Settings& settings) override;

  protected:
    void BuildFixtures(FixtureBuilder& builder) override;

  private:
    float _radius = 0.5f;
};

}  // namespace engine
