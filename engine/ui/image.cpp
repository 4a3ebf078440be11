/*
 * Reads an image's settings and keeps its fill amount in range. The base class reads its settings
 * first, and each absent key keeps the current value.
 */
#include "engine/ui/image.h"

#include <array>
#include <string_view>

#include "engine/core/registry.h"
#include "engine/core/settings.h"
#include "engine/math/math.h"

namespace engine {

INKFRONT_REGISTER_COMPONENT(Image);

namespace {
// Turns a setting's text into an enumerator by its position in names: "Tiled" is at index 2 and
// becomes Type::Tiled. Unknown text fails with the list of accepted names.
template <class E, size_t N>
E ReadEnum(Settings& s, std::string_view key, E fallback,
           const std::array<std::string_view, N>& names) {
    if (!s.Has(key)) return fallback;
    std::string v = s.String(key);
    for (size_t i = 0; i < N; ++i)
        if (names[i] == v) return static_cast<E>(i);
    std::string all;
    for (auto n : names) all += (all.empty() ? "" : ", ") + std::string(n);
    s.Fail(key, "expected one of " + all);
}
// The order must match the enumerators in image.h, because the index is cast straight to the enum.
constexpr std::array<std::string_view, 4> kTypes{"Simple", "Sliced", "Tiled", "Filled"};
constexpr std::array<std::string_view, 5> kFillMethods{"Horizontal", "Vertical", "Radial90",
                                                       "Radial180", "Radial360"};
}  // namespace

void Image::Configure(Settings& s) {
    Graphic::Configure(s);
    _sprite = s.String("sprite", _sprite);
    _type = ReadEnum(s, "type", _type, kTypes);
    _fillMethod = ReadEnum(s, "fillMethod", _fillMethod, kFillMethods);
    _fillOrigin = s.Int("fillOrigin", _fillOrigin);
    _fillClockwise = s.Bool("fillClockwise", _fillClockwise);
    // Goes through the setter to be clamped: 1.5 is stored as 1.
    fillAmount(s.Float("fillAmount", _fillAmount));
    _preserveAspect = s.Bool("preserveAspect", _preserveAspect);
}

void Image::fillAmount(float value) {
    _fillAmount = Mathf::Clamp01(value);
}

}  // namespace engine
