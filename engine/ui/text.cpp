/*
 * Reads a label's settings and guards its font size; drawing happens elsewhere, from the stored
 * fields. Keys that are absent leave the current values in place.
 */
#include "engine/ui/text.h"

#include <array>
#include <string_view>

#include "engine/core/errors.h"
#include "engine/core/registry.h"
#include "engine/core/settings.h"

namespace engine {

INKFRONT_REGISTER_COMPONENT(Text);

namespace {
// The order must match the Alignment enum, since the index found here is cast straight to it:
// "Center" is at index 4, as is Alignment::Center.
constexpr std::array<std::string_view, 9> kAlignments{
    "TopLeft", "Top", "TopRight", "Left", "Center", "Right", "BottomLeft", "Bottom", "BottomRight"};
}  // namespace

void Text::Configure(Settings& s) {
    Graphic::Configure(s);
    _text = s.String("text", _text);
    _font = s.String("font", _font);
    _material = s.String("material", _material);
    float size = s.Float("fontSize", _fontSize);
    if (size <= 0) s.Fail("fontSize", "must be above 0");
    _fontSize = size;
    _wordWrap = s.Bool("wordWrap", _wordWrap);
    if (s.Has("alignment")) {
        std::string a = s.String("alignment");
        bool found = false;
        // Names match exactly, including case, so "center" is refused.
        for (size_t i = 0; i < kAlignments.size(); ++i)
            if (kAlignments[i] == a) {
                _alignment = static_cast<Alignment>(i);
                found = true;
            }
        if (!found)
            s.Fail("alignment",
                   "expected one of TopLeft, Top, TopRight, Left, Center, "
                   "Right, BottomLeft, Bottom, BottomRight");
    }
}

void Text::fontSize(float value) {
    if (value <= 0) throw GameError("a font size must be above 0");
    _fontSize = value;
}

}  // namespace engine
