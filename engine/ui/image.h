/// A picture or a flat colour on a canvas, optionally filled only part way (gauges, timers).
#pragma once

#include <string>

#include "engine/ui/graphic.h"

namespace engine {

/// With no sprite the image is a rectangle of its colour.
class Image : public Graphic {
    INKFRONT_COMPONENT(Image)
  public:
    /// How the sprite covers the rectangle.
    enum class Type { Simple, Sliced, Tiled, Filled };
    /// Which way a filled image fills.
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    /// Settings: those of Graphic, "sprite" (a sprite name), "type" ("Simple", "Sliced",
    /// "Tiled", "Filled"), "fillMethod" ("Horizontal", "Vertical", "Radial90", "Radial180",
    /// "Radial360"), "fillOrigin", "fillClockwise", "fillAmount", "preserveAspect".
    void Configure(Settings& settings) override;

    /// Sprite name (resolved by the renderer); empty for a flat colour.
    const std::string& sprite() const { return _sprite; }
    void sprite(std::string value) { _sprite = std::move(value); }
    /// How the sprite covers the rectangle.
    Type type() const { return _type; }
    void type(Type value) { _type = value; }
    /// Which way a Filled image fills.
    FillMethod fillMethod() const { return _fillMethod; }
    void fillMethod(FillMethod value) { _fillMethod = value; }
    /// The edge or corner the fill starts from (0 = left, bottom or the first corner).
    int fillOrigin() const { return _fillOrigin; }
    void fillOrigin(int value) { _fillOrigin = value; }
    /// Direction of the radial fills.
    bool fillClockwise() const { return _fillClockwise; }
    void fillClockwise(bool value) { _fillClockwise = value; }
    /// The filled part, 0..1 (clamped); drawn only for the Filled type.
    float fillAmount() const { return _fillAmount; }
    void fillAmount(float value);
    /// Keep the sprite's aspect inside the rectangle.
    bool preserveAspect() const { return _preserveAspect; }
    void preserveAspect(bool value) { _preserveAspect = value; }

  private:
    std::string _sprite;
    Type _type = Type::Simple;
    FillMethod _fillMethod = FillMethod::Radial360;
    int _fillOrigin = 0;
    bool _fillClockwise = true;
    float _fillAmount = 1;
    bool _preserveAspect = false;
};

}  // namespace engine
