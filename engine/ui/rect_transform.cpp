/*
 * Turns anchors, pivot and size into screen rectangles by climbing from an object to its root
 * canvas, or to the whole screen when there is none, then composing one frame per level on the way
 * back down. No frame is cached, so each query repeats the climb and sees the current state of
 * every parent. The position lives in the object's transform while the size delta is kept here;
 * the offsets are computed from both.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/engine.h"
#include "engine/core/registry.h"
#include "engine/core/settings.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"

namespace engine {

INKFRONT_REGISTER_COMPONENT(RectTransform);

namespace {
Vector2 Mul(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}
}  // namespace

// --- the layout -------------------------------------------------------------------------------

UiFrame ScreenFrame(Engine& engine) {
    auto& screen = engine.GetSystem<ScreenSystem>();
    UiFrame f;
    f.local = {0, 0, static_cast<float>(screen.width()), static_cast<float>(screen.height())};
    return f;
}

// A root canvas starts a new frame and ignores `parent`. An object without a RectTransform gets
// the parent's frame unchanged, so its own local position and scale have no effect.
UiFrame ChildFrame(const UiFrame& parent, const SceneObject* child) {
    if (auto* canvas = child->GetComponent<Canvas>(); canvas && canvas->isRootCanvas()) {
        UiFrame f;
        f.scale = {canvas->scaleFactor(), canvas->scaleFactor()};
        f.local = canvas->rect();
        return f;
    }
    const RectTransform* rt = child->GetComponent<RectTransform>();
    if (!rt) return parent;
    const Vector2 aMin = rt->anchorMin(), aMax = rt->anchorMax(), pivot = rt->pivot();
    // Per axis, for a parent 200 wide with local x from -100 and anchors 0.25 to 0.75, the span is
    // 100. With pivot 0.5 the reference point is -100 + 50 + 50 = 0. A size delta of 20 then gives
    // a width of 120 and local x from -60 to 60.
    const Vector2 span = Mul(parent.local.size(), aMax - aMin);
    const Vector2 anchorRef =
        parent.local.min() + Mul(parent.local.size(), aMin) + Mul(span, pivot);
    const Vector2 pivotPos = anchorRef + rt->anchoredPosition();
    const Vector3 s = child->transform()->localScale();
    UiFrame f;
    // The pivot is mapped with the parent's scale alone. The child's own scale enters only its
    // frame, which keeps the pivot fixed while the element scales around it.
    f.offset = parent.ToScreen(pivotPos);
    f.scale = Mul(parent.scale, {s.x, s.y});
    const Vector2 size = span + rt->sizeDelta();
    f.local = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    return f;
}

UiFrame FrameOf(const SceneObject* object) {
    // Ends the climb at the root canvas; the empty frame passed here is never read.
    if (auto* canvas = object->GetComponent<Canvas>(); canvas && canvas->isRootCanvas())
        return ChildFrame(UiFrame{}, object);
    const Transform* parent = object->transform()->parent();
    UiFrame above = parent ? FrameOf(parent->gameObject()) : ScreenFrame(object->engine());
    return ChildFrame(above, object);
}

Rect ScreenRectOf(const SceneObject* object) {
    return FrameOf(object).Screen();
}

// --- the component ----------------------------------------------------------------------------

void RectTransform::Configure(Settings& s) {
    _anchorMin = s.Vec2("anchorMin", _anchorMin);
    _anchorMax = s.Vec2("anchorMax", _anchorMax);
    _pivot = s.Vec2("pivot", _pivot);
    if (s.Has("offsetMin") || s.Has("offsetMax")) {
        if (s.Has("anchoredPosition") || s.Has("sizeDelta"))
            s.Fail("offsetMin", "give either offsets or anchoredPosition and sizeDelta, not both");
        // An offset that is not given keeps its current value, so both are read before the size
        // delta changes. The pivot is already the new one.
        Vector2 lo = s.Vec2("offsetMin", offsetMin());
        Vector2 hi = s.Vec2("offsetMax", offsetMax());
        _sizeDelta = hi - lo;
        anchoredPosition(lo + Mul(_sizeDelta, _pivot));
        return;
    }
    _sizeDelta = s.Vec2("sizeDelta", _sizeDelta);
    if (s.Has("anchoredPosition")) anchoredPosition(s.Vec2("anchoredPosition", {}));
}

Vector2 RectTransform::anchoredPosition() const {
    return transform()->localPosition().xy();
}

void RectTransform::anchoredPosition(Vector2 v) {
    // Only x and y belong to the layout; z is carried over.
    Vector3 p = transform()->localPosition();
    transform()->localPosition({v.x, v.y, p.z});
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - Mul(_sizeDelta, _pivot);
}

void RectTransform::offsetMin(Vector2 v) {
    // Read first, because the upper offset is derived from the size delta about to change. With
    // position 0, size 100 and pivot 0.5, setting the lower offset to -30 gives size 80 and
    // position 10, and the upper stays at 50.
    Vector2 hi = offsetMax();
    _sizeDelta = hi - v;
    anchoredPosition(v + Mul(_sizeDelta, _pivot));
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Mul(_sizeDelta, Vector2{1, 1} - _pivot);
}

void RectTransform::offsetMax(Vector2 v) {
    Vector2 lo = offsetMin();
    _sizeDelta = v - lo;
    anchoredPosition(lo + Mul(_sizeDelta, _pivot));
}

Rect RectTransform::rect() const {
    return FrameOf(gameObject()).local;
}

Rect RectTransform::GetScreenRect() const {
    return FrameOf(gameObject()).Screen();
}

}  // namespace engine
