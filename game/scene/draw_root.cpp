#include "game/scene/draw_root.h"

#include "engine/core/errors.h"
#include "engine/core/registry.h"
#include "engine/core/settings.h"
#include "game/drawing/draw_line_view.h"

namespace HC {

INKFRONT_REGISTER_COMPONENT(DrawRoot);

namespace {
constexpr const char* kNoLineView = "DrawRoot has no DrawLineView below it";
}  // namespace

void DrawRoot::Configure(engine::Settings& settings) {
    // Refused where the asset is built, with its file, rather than at the stage's set-up.
    if (!GetComponentInChildren<DrawLineView>(true)) settings.Reader().Fail(kNoLineView);
}

void DrawRoot::Init(DrawLine* drawLine) {
    _drawLineView = GetComponentInChildren<DrawLineView>(true);
    if (!_drawLineView) throw engine::GameError(kNoLineView);
    _drawLineView->Init(drawLine);
}

void DrawRoot::UpdateFromController(int currentFrame) {
    (void)currentFrame;
}

}  // namespace HC
