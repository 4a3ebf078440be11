/*
 * Prepares the object's line component and switches it between two looks, each a material name
 * with a tint. Configure reads the looks, then Init sets up the component and hands it to the
 * stroke model along with a callback. From then on the model supplies the points and asks for look
 * changes through that callback.
 */
#include "game/drawing/draw_line_view.h"

#include "engine/core/errors.h"
#include "engine/core/registry.h"
#include "engine/core/settings.h"
#include "engine/render/line_renderer.h"
#include "game/definitions/game_define.h"
#include "game/drawing/draw_line.h"

namespace HC {

INKFRONT_REGISTER_COMPONENT(DrawLineView);

void DrawLineView::Configure(engine::Settings& settings) {
    _ownDrawlineMaterial = {settings.String("ownDrawlineMaterial"),
                            settings.ColorValue("ownDrawlineColor", engine::Color::white())};
    _enemyDrawlineMaterial = {settings.String("enemyDrawlineMaterial"),
                              settings.ColorValue("enemyDrawlineColor", engine::Color::white())};
}

void DrawLineView::Init(DrawLine* drawLine) {
    // This must come first: the next line passes on the pointer that it finds.
    InitLineRendere();
    // The callback captures this view, so the view must live as long as the model may call it.
    drawLine->Init(_lineRenderer, [this](bool isEnemyLine) { ChangeLineMaterial(isEnemyLine); });
}

void DrawLineView::InitLineRendere() {
    _lineRenderer = GetComponent<engine::LineRenderer>();
    if (!_lineRenderer) throw engine::GameError("DrawLineView needs a LineRenderer");
    _lineRenderer->positionCount(0);
    _lineRenderer->startWidth(GameDefine::Draw::DrawLineWidth);
    _lineRenderer->endWidth(GameDefine::Draw::DrawLineWidth);
    _lineRenderer->numCapVertices(CapVertices);
    // The stroke's points are battlefield coordinates, so this object's own position must not
    // shift them.
    _lineRenderer->useWorldSpace(true);
}

void DrawLineView::ChangeLineMaterial(bool isEnemyLine) {
    if (!_lineRenderer) return;
    const LineLook& look = isEnemyLine ? _enemyDrawlineMaterial : _ownDrawlineMaterial;
    _lineRenderer->material(look.material);
    _lineRenderer->color(look.color);
}

}  // namespace HC
