/*
 * Answers questions about a drawn element by walking its parents at each call, so changes to
 * groups or canvases show at once.
 */
#include "engine/ui/graphic.h"

#include "engine/core/settings.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Graphic::Configure(Settings& s) {
    _color = s.ColorValue("color", _color);
    _raycastTarget = s.Bool("raycastTarget", _raycastTarget);
}

Canvas* Graphic::canvas() const {
    return GetComponentInParent<Canvas>();
}

Rect Graphic::GetScreenRect() const {
    return ScreenRectOf(gameObject());
}

// Colour alpha 0.5 under groups of 0.5 and 0.8 gives 0.5 * 0.4 = 0.2.
float Graphic::EffectiveAlpha() const {
    return _color.a * GroupState::At(gameObject()).alpha;
}

bool Graphic::IsRaycastTarget() const {
    return _raycastTarget && isActiveAndEnabled() && !gameObject()->destroyed() && canvas() &&
           GroupState::At(gameObject()).blocksRaycasts;
}

}  // namespace engine
