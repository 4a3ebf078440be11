/// A text label on a canvas, drawn by the renderer with a font asset and a material.
#pragma once

#include <string>

#include "engine/ui/graphic.h"

namespace engine {

/// The renderer resolves the font and material names; the colour is the Graphic's.
class Text : public Graphic {
    INKFRONT_COMPONENT(Text)
  public:
    /// Where the text sits in its rectangle.
    enum class Alignment {
        TopLeft,
        Top,
        TopRight,
        Left,
        Center,
        Right,
        BottomLeft,
        Bottom,
        BottomRight
    };

    /// Settings: those of Graphic, "text", "font", "fontSize", "material", "alignment" (one of
    /// the Alignment names, e.g. "Center"), "wordWrap".
    void Configure(Settings& settings) override;

    /// The shown text (UTF-8).
    const std::string& text() const { return _text; }
    void text(std::string value) { _text = std::move(value); }
    /// Font asset name (for example a Japanese-capable font for localised labels).
    const std::string& font() const { return _font; }
    void font(std::string value) { _font = std::move(value); }
    /// Size in canvas units; must be > 0 (throws GameError otherwise).
    float fontSize() const { return _fontSize; }
    void fontSize(float value);
    /// Material name of the font (outline, shadow); empty for the font's default.
    const std::string& fontMaterial() const { return _material; }
    void fontMaterial(std::string value) { _material = std::move(value); }
    /// Where the text sits in its rectangle.
    Alignment alignment() const { return _alignment; }
    void alignment(Alignment value) { _alignment = value; }
    /// Wrap lines at the rectangle's width.
    bool wordWrap() const { return _wordWrap; }
    void wordWrap(bool value) { _wordWrap = value; }

  private:
    std::string _text;
    std::string _font;
    std::string _material;
    float _fontSize = 36;
    Alignment _alignment = Alignment::Center;
    bool _wordWrap = true;
};

}  // namespace engine
