/*
 * Links the drawn line model to the view below this root; Init must run before drawLineView()
 * gives anything but null.
 */
#include "game/scene/draw_root.h"

#include "engine/core/errors.h"
#include "engine/core/registry.h"
#include "game/drawing/draw_line_view.h"

namespace HC {

INKFRONT_REGISTER_COMPONENT(DrawRoot);

void DrawRoot::Init(DrawLine* drawLine) {
    _drawLineView = GetComponentInChildren<DrawLineView>(true);
    if (!_drawLineView) throw engine::GameError("DrawRoot has no DrawLineView below it");
    _drawLineView->Init(drawLine);
}

void DrawRoot::UpdateFromController(int currentFrame) {
    (void)currentFrame;
}

}  // namespace HC
