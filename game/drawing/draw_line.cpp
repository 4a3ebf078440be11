/*
 * Turns finger positions into a stroke: UpdateDrawLine filters and stores points and reports some
 * of them through IDrawEvents, and UpdateFromController copies the stored list to the line
 * renderer. Both distance tests use reference points that ClearDrawLine resets between strokes.
 */
#include "game/drawing/draw_line.h"

#include <cmath>

#include "engine/render/line_renderer.h"
#include "game/definitions/draw_events.h"
#include "game/definitions/game_define.h"

namespace HC {

namespace {
// Room for a stroke's points kept from the start, so that a stroke in play allocates nothing:
// with a point every OffSetLineLength this is 51 units of line, more than the gauge pays for.
constexpr int kReservedPoints = 1024;
}  // namespace

void DrawLine::Init(engine::LineRenderer* lineRenderer,
                    std::function<void(bool)> changeLineMaterial) {
    _lineRenderer = lineRenderer;
    _changeLineMaterial = std::move(changeLineMaterial);
    _drawLinePositionList.reserve(kReservedPoints);
    if (_lineRenderer) _lineRenderer->ReservePositions(kReservedPoints);
}

void DrawLine::UpdateDrawLine(engine::Vector2 touchPosition, float generateDrawLineLength) {
    // A NaN makes every distance comparison false, so it could pass the minimum-step test and end
    // up in the list.
    if (!std::isfinite(touchPosition.x) || !std::isfinite(touchPosition.y)) return;
    const engine::Vector3 p(
        engine::Mathf::Clamp(touchPosition.x, -GameDefine::Draw::MaxWidthDrawArea,
                             GameDefine::Draw::MaxWidthDrawArea),
        engine::Mathf::Clamp(touchPosition.y, -GameDefine::Draw::MaxHightDrawArea,
                             GameDefine::Draw::MaxHightDrawArea),
        0.0f);
    // Measured from the last stored point, so slow movement adds up: with steps of 0.03, every
    // second one is stored.
    if (engine::Vector3::Distance(_previousDrawPoint, p) <= GameDefine::Draw::OffSetLineLength)
        return;
    if (engine::Vector3::Distance(_previousGeneratePoint, p) >= generateDrawLineLength) {
        if (_drawEvents) _drawEvents->DrawLine(p);
        // Overshoot is not carried over: with spacing 1, a placement at 1.3 puts the next at 2.3
        // or beyond.
        _previousGeneratePoint = p;
    }
    _previousDrawPoint = p;
    _drawLinePositionList.push_back(p);
}

void DrawLine::ChangeLineMaterial(bool isEnemyLine) {
    if (_changeLineMaterial) _changeLineMaterial(isEnemyLine);
}

void DrawLine::ClearDrawLine() {
    _drawLinePositionList.clear();
    _previousDrawPoint = engine::Vector3::zero();
    _previousGeneratePoint = engine::Vector3::zero();
    // UpdateFromController skips an empty list, so the shown line has to be emptied here or it
    // would stay visible.
    if (_lineRenderer) _lineRenderer->positionCount(0);
}

void DrawLine::UpdateFromController() {
    if (_drawLinePositionList.empty() || !_lineRenderer) return;
    _lineRenderer->SetPositions(_drawLinePositionList);
}

}  // namespace HC
