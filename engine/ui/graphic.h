/// The base of everything a canvas draws (images, texts): a colour and whether it takes the
/// pointer.
#pragma once

#include "engine/core/object.h"
#include "engine/math/math.h"
#include "engine/ui/rect.h"

namespace engine {

class Canvas;

/// A drawn UI element. A raycast target that is active, enabled, under a canvas and not under a
/// group that lets raycasts through receives the pointer over its whole screen rectangle.
class Graphic : public Component {
  public:
    /// Settings: "color" ([r, g, b] or [r, g, b, a]), "raycastTarget".
    void Configure(Settings& settings) override;

    /// The tint (or flat colour) and its alpha.
    Color color() const { return _color; }
    void color(Color value) { _color = value; }
    /// Whether the graphic may take the pointer.
    bool raycastTarget() const { return _raycastTarget; }
    void raycastTarget(bool value) { _raycastTarget = value; }

    /// The nearest canvas above (or on) this object; null when none.
    Canvas* canvas() const;
    /// Screen rectangle in pixels.
    Rect GetScreenRect() const;
    /// The colour's alpha times the alphas of the groups above.
    float EffectiveAlpha() const;
    /// True when the pointer can hit this graphic now (see the class comment).
    bool IsRaycastTarget() const;

  private:
    Color _color = Color::white();
    bool _raycastTarget = true;
};

}  // namespace engine
