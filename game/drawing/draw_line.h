/// The stroke the finger is drawing on the battlefield, turned into placement points: one each
/// time the finger has got the selected kind's spacing away from the last placement.
///
/// One per level, owned by Main; driven by the play loop. The line component and the look
/// callback come from DrawLineView.Init and stay valid for the scene.
#pragma once

#include <functional>
#include <vector>

#include "engine/math/math.h"

namespace engine {
class LineRenderer;
}

namespace HC {

class IDrawEvents;

class DrawLine {
  public:
    /// Keeps the line component that shows the stroke and the callback that switches its look.
    void Init(engine::LineRenderer* lineRenderer, std::function<void(bool)> changeLineMaterial);
    /// The receiver of placement points (the play loop, when play begins).
    void Bind(IDrawEvents* drawEvents) { _drawEvents = drawEvents; }

    /// The finger is at `touchPosition` on the battlefield; `generateDrawLineLength` is the
    /// spacing of the selected kind. Records the point unless it lies within 0.05 of the last
    /// one, and first reports it as a placement point when it lies at least the spacing away
    /// from the last placement (the straight distance, at most one placement per call). A
    /// position that is not finite is ignored.
    void UpdateDrawLine(engine::Vector2 touchPosition, float generateDrawLineLength);
    /// Switches the line's look to the enemy's (true) or the own (false); nothing before the
    /// view has bound its callback.
    void ChangeLineMaterial(bool isEnemyLine);
    /// Ends the stroke: no points, both reference points back at the origin.
    void ClearDrawLine();
    /// Once per frame: shows the stroke's points on the line component.
    void UpdateFromController();

    /// The points of the current stroke in drawing order (z = 0).
    const std::vector<engine::Vector3>& drawLinePositionList() const {
        return _drawLinePositionList;
    }

  private:
    engine::LineRenderer* _lineRenderer = nullptr;
    std::vector<engine::Vector3> _drawLinePositionList;
    engine::Vector3 _previousDrawPoint{};
    engine::Vector3 _previousGeneratePoint{};
    IDrawEvents* _drawEvents = nullptr;
    std::function<void(bool)> _changeLineMaterial;
};

}  // namespace HC
