/// Layout of a UI element inside its parent's rectangle: anchors, pivot, anchored position and
/// size delta, with the offsets derived from them.
#pragma once

#include "engine/core/object.h"
#include "engine/math/math.h"
#include "engine/ui/rect.h"

namespace engine {

class Canvas;

/// The rectangle of a UI element. The anchored position is the x and y of the object's local
/// position (so a tween of the local x moves the element), in canvas units from the anchor
/// reference point to the pivot; the local scale scales the element about its pivot; rotation
/// is not used by the UI. An object under a canvas without a RectTransform fills its parent.
class RectTransform final : public Component {
    INKFRONT_COMPONENT(RectTransform)
  public:
    /// Settings: "anchorMin", "anchorMax", "pivot", "anchoredPosition", "sizeDelta" (each
    /// [x, y]); or "offsetMin" and "offsetMax" instead of position and size.
    void Configure(Settings& settings) override;

    /// Lower-left anchor, 0..1 of the parent's rectangle.
    Vector2 anchorMin() const { return _anchorMin; }
    void anchorMin(Vector2 v) { _anchorMin = v; }
    /// Upper-right anchor, 0..1 of the parent's rectangle.
    Vector2 anchorMax() const { return _anchorMax; }
    void anchorMax(Vector2 v) { _anchorMax = v; }
    /// 0..1 within the element's own rectangle; (0.5, 0.5) is the centre.
    Vector2 pivot() const { return _pivot; }
    void pivot(Vector2 v) { _pivot = v; }
    /// The pivot's offset from the anchor reference point (stored in the local position).
    Vector2 anchoredPosition() const;
    void anchoredPosition(Vector2 v);
    /// The size beyond the distance between the anchors.
    Vector2 sizeDelta() const { return _sizeDelta; }
    void sizeDelta(Vector2 v) { _sizeDelta = v; }
    /// Lower-left corner relative to the lower-left anchor.
    Vector2 offsetMin() const;
    void offsetMin(Vector2 v);
    /// Upper-right corner relative to the upper-right anchor.
    Vector2 offsetMax() const;
    void offsetMax(Vector2 v);

    /// The element's rectangle in its own frame (the pivot at the origin), canvas units.
    Rect rect() const;
    /// The rectangle on screen, pixels (origin bottom left). An element under no canvas is
    /// laid out against the whole screen at scale 1.
    Rect GetScreenRect() const;

  private:
    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta{100, 100};
};

/// The rectangle on screen of any UI object: its RectTransform's, or its parent's when it has
/// none, or its canvas's when it is a canvas. Pixels, origin bottom left.
Rect ScreenRectOf(const SceneObject* object);

}  // namespace engine
