/// The root of a UI tree: a screen-space layer laid out for a reference resolution and scaled
/// with the screen.
#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/math/math.h"
#include "engine/ui/rect.h"

namespace engine {

class Graphic;

/// Screen-space canvas. Its rectangle is the whole screen, in canvas units of
/// screen size / scaleFactor. Canvases with a higher sortingOrder lie on top; for equal orders
/// the one enabled later does. A canvas under another canvas is laid out as an element of it.
class Canvas final : public Component {
    INKFRONT_COMPONENT(Canvas)
  public:
    /// The portrait layout of the game.
    static constexpr Vector2 kReferenceResolution{1080, 1920};

    /// Settings: "sortingOrder", "referenceResolution" ([w, h]), "matchWidthOrHeight" (0 scales
    /// with the width, 1 with the height, between them a logarithmic blend).
    void Configure(Settings& settings) override;

    /// Draw and hit order among canvases; higher lies on top.
    int sortingOrder() const { return _sortingOrder; }
    void sortingOrder(int value) { _sortingOrder = value; }
    /// The screen size the layout is made for, canvas units.
    Vector2 referenceResolution() const { return _referenceResolution; }
    /// Both sides must be > 0; throws GameError otherwise.
    void referenceResolution(Vector2 value);
    /// 0 scales with the width, 1 with the height; set values are clamped to 0..1.
    float matchWidthOrHeight() const { return _match; }
    void matchWidthOrHeight(float value);

    /// Screen pixels per canvas unit for the current screen size.
    float scaleFactor() const;
    /// The canvas rectangle in canvas units (origin bottom left).
    Rect rect() const;
    /// True when no canvas lies above this one.
    bool isRootCanvas() const;
    /// The outermost canvas of this one's tree (itself for a root canvas).
    Canvas* rootCanvas();

    /// Every active, enabled graphic of the tree in draw order (later ones on top); what the
    /// client draws. `out` is cleared first.
    void CollectGraphics(std::vector<Graphic*>& out) const;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    int _sortingOrder = 0;
    Vector2 _referenceResolution = kReferenceResolution;
    float _match = 0;
};

}  // namespace engine
