/*
 * Keeps the running sums of a four-term least-squares fit and solves them again after each press,
 * so a query only evaluates stored coefficients. Learn adds to the sums, Solve turns them into
 * coefficients, and Offset reads those through OffsetLine. The sums stay the same size however
 * many presses come in, and old presses weigh as much as new ones.
 */
#include "headless/touch_mapping.h"

#include <cmath>
#include <utility>

namespace inkfront::headless {

namespace {

/// Pulls unseen directions of the fit toward no offset (a light ridge).
constexpr double kRidge = 1e-6;

std::array<double, 4> Terms(double size, double v) {
    return {size * v, size, v, 1.0};
}

}  // namespace

float TouchMapping::Offset(float size, float v) const {
    auto [a, b] = OffsetLine(size);
    return a + b * v;
}

std::array<float, 2> TouchMapping::OffsetLine(float size) const {
    if (_samples < kMinSamples) return {0, 0};
    // Indices follow the order in Terms: the two terms holding v make the slope, the other two the
    // intercept.
    const auto& c = _coefficients;
    return {static_cast<float>(c[1] * size + c[3]), static_cast<float>(c[0] * size + c[2])};
}

void TouchMapping::Learn(float size, float v, float offset) {
    const auto t = Terms(size, v);
    for (int i = 0; i < kTerms; ++i) {
        for (int j = 0; j < kTerms; ++j) _normal[i][j] += t[i] * t[j];
        _right[i] += t[i] * offset;
    }
    ++_samples;
    Solve();
}

void TouchMapping::Solve() {
    // Gaussian elimination with partial pivoting on the (ridged) normal equations.
    std::array<std::array<double, kTerms + 1>, kTerms> m{};
    for (int i = 0; i < kTerms; ++i) {
        // Presses at a single view size make size * v and v proportional, which leaves the bare
        // matrix singular; the ridge still gives one solution.
        for (int j = 0; j < kTerms; ++j) m[i][j] = _normal[i][j] + (i == j ? kRidge : 0.0);
        m[i][kTerms] = _right[i];
    }
    for (int col = 0; col < kTerms; ++col) {
        int pivot = col;
        for (int r = col + 1; r < kTerms; ++r)
            if (std::abs(m[r][col]) > std::abs(m[pivot][col])) pivot = r;
        std::swap(m[col], m[pivot]);
        // Rows above the pivot are cleared too, so no back substitution is needed.
        for (int r = 0; r < kTerms; ++r) {
            if (r == col) continue;
            const double f = m[r][col] / m[col][col];
            for (int k = col; k <= kTerms; ++k) m[r][k] -= f * m[col][k];
        }
    }
    for (int i = 0; i < kTerms; ++i) _coefficients[i] = m[i][kTerms] / m[i][i];
}

}  // namespace inkfront::headless
