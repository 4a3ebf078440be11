/// The drawn line's view: the line component of its object, in the own or the enemy look.
#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/math/math.h"

namespace engine {
class LineRenderer;
}

namespace HC {

class DrawLine;

/// Settings: "ownDrawlineMaterial" and "enemyDrawlineMaterial" (material names), with
/// "ownDrawlineColor" and "enemyDrawlineColor" (the tint that goes with each).
class DrawLineView : public engine::Component {
    INKFRONT_COMPONENT(DrawLineView)
  public:
    /// Rounding vertices at each end of the line.
    static constexpr int CapVertices = 10;

    void Configure(engine::Settings& settings) override;

    /// Sets up the line component and gives it, with this view's look switch, to `drawLine`.
    /// Throws engine::GameError when the object has no LineRenderer.
    void Init(DrawLine* drawLine);
    /// Takes the LineRenderer of this object: no points, the line width at both ends, round
    /// caps, world-space points.
    void InitLineRendere();
    /// The enemy look when true, the own look when false.
    void ChangeLineMaterial(bool isEnemyLine);

    engine::LineRenderer* lineRenderer() const { return _lineRenderer; }

  private:
    struct LineLook {
        std::string material;
        engine::Color color;
    };
    LineLook _ownDrawlineMaterial{"", engine::Color::white()};
    LineLook _enemyDrawlineMaterial{"", engine::Color::white()};
    engine::LineRenderer* _lineRenderer = nullptr;
};

}  // namespace HC
