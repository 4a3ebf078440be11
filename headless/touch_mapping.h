/// The play loop's touch mapping as the bot learns it from the screen. A press lands on the
/// field at the touch camera's ray point (an engine conversion) moved up the field by an offset
/// the bot does not know beforehand: it watches where the line it draws shows up against the
/// screen point it pressed and fits the offset, by least squares, as a bilinear function of the
/// view's size and the press's height on the screen. Until it has seen a few presses it takes
/// the offset to be zero (as it is at the closest view, where play starts).
#pragma once

#include <array>

namespace inkfront::headless {

class TouchMapping {
  public:
    /// The offset up the field of a press at viewport height `v` while the view's size is
    /// `size` (the touch camera's orthographic half-height).
    float Offset(float size, float v) const;
    /// The offset as a + b * v for the view's size now: {a, b}.
    std::array<float, 2> OffsetLine(float size) const;
    /// One thing seen: a press at viewport height `v`, view size `size`, showed up `offset`
    /// above its ray point.
    void Learn(float size, float v, float offset);
    int samples() const { return _samples; }

  private:
    static constexpr int kTerms = 4;  // size * v, size, v, 1
    /// Presses seen before the fit is used.
    static constexpr int kMinSamples = 12;
    void Solve();
    std::array<std::array<double, kTerms>, kTerms> _normal{};
    std::array<double, kTerms> _right{};
    std::array<double, kTerms> _coefficients{};
    int _samples = 0;
};

}  // namespace inkfront::headless
