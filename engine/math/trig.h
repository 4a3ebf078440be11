/// The float trigonometry of the battle (and of Box2D, through its settings header): our own
/// routines instead of the C library's, whose last bit differs between the desktop's libm and
/// the browser's, so that a level plays to the same state on every target. Each is evaluated in
/// double with plain +, -, *, / and sqrt (exact IEEE operations everywhere; the build turns off
/// contraction into fused multiply-adds) and rounded to float once: within one ulp of the true
/// value, and the same bits on every target.
#pragma once

#include <cmath>
#include <cstddef>
#include <limits>

namespace engine {

namespace trig_detail {

inline constexpr double kPi = 3.141592653589793;
inline constexpr double kHalfPi = 1.5707963267948966;
inline constexpr double kTwoOverPi = 0.6366197723675814;
// pi/2 in three parts; the first two have 33 significant bits, so k times either is exact for
// every |k| < 2^20, and the reduced argument keeps about 80 bits below the integer multiple.
inline constexpr double kHalfPi1 = 0x1.921fb54400000p+0;
inline constexpr double kHalfPi2 = 0x1.0b4611a600000p-34;
inline constexpr double kHalfPi3 = 0x1.3198a2e037073p-69;
inline constexpr double kSixthPi = 0.5235987755982989;
inline constexpr double kTan15 = 0.2679491924311227;  // tan(pi/12) = 2 - sqrt(3)
inline constexpr double kSqrt3 = 1.7320508075688772;

/// c[0] + z (c[1] + z (c[2] + ...)), innermost first.
template <size_t N>
double Horner(const double (&c)[N], double z) {
    double p = c[N - 1];
    for (size_t i = N - 1; i-- > 0;) p = c[i] + z * p;
    return p;
}

/// Taylor coefficients of sin(r)/r - 1 over r^2, and of cos(r) - 1 over r^2, in powers of r^2.
inline constexpr double kSinTerms[] = {
    -1.0 / 6,        1.0 / 120,          -1.0 / 5040,           1.0 / 362880,
    -1.0 / 39916800, 1.0 / 6227020800.0, -1.0 / 1307674368000.0};
inline constexpr double kCosTerms[] = {
    -1.0 / 2,       1.0 / 24,        -1.0 / 720,           1.0 / 40320,
    -1.0 / 3628800, 1.0 / 479001600, -1.0 / 87178291200.0, 1.0 / 20922789888000.0};
/// Of atan(t)/t - 1 over t^2, in powers of t^2: -1/3, 1/5, -1/7, ..., 1/25.
inline constexpr double kAtanTerms[] = {-1.0 / 3,  1.0 / 5,  -1.0 / 7,  1.0 / 9,
                                        -1.0 / 11, 1.0 / 13, -1.0 / 15, 1.0 / 17,
                                        -1.0 / 19, 1.0 / 21, -1.0 / 23, 1.0 / 25};

/// sin(r) for |r| <= pi/4: its Taylor series to r^15 (the first omitted term is below 1e-19).
inline double SinKernel(double r) {
    const double z = r * r;
    return r + r * z * Horner(kSinTerms, z);
}

/// cos(r) for |r| <= pi/4: its Taylor series to r^16.
inline double CosKernel(double r) {
    const double z = r * r;
    return 1.0 + z * Horner(kCosTerms, z);
}

/// x = k pi/2 + r with |r| <= pi/4 (a little more past 2^20 pi/2, where the reduction loses
/// accuracy: still the same bits everywhere; the battle's angles stay far below).
struct Reduced {
    double r;
    int quadrant;  // k mod 4, in 0..3
};
inline Reduced ReduceHalfPi(double x) {
    const double k = std::floor(x * kTwoOverPi + 0.5);
    const double r = ((x - k * kHalfPi1) - k * kHalfPi2) - k * kHalfPi3;
    double q = std::fmod(k, 4.0);
    if (q < 0) q += 4.0;
    return {r, static_cast<int>(q)};
}

/// atan(t) for any t, infinities included.
inline double Atan(double t) {
    const bool negative = std::signbit(t);
    t = std::fabs(t);
    const bool inverted = t > 1;
    if (inverted) t = 1 / t;
    // atan(t) = pi/6 + atan((t sqrt3 - 1) / (t + sqrt3)) brings t to |t| <= tan(pi/12).
    const bool shifted = t > kTan15;
    if (shifted) t = (t * kSqrt3 - 1) / (t + kSqrt3);
    const double z = t * t;
    // The series to t^25 (z <= 0.072: the first omitted term is below 2e-17).
    double a = t + t * z * Horner(kAtanTerms, z);
    if (shifted) a += kSixthPi;
    if (inverted) a = kHalfPi - a;
    return negative ? -a : a;
}

}  // namespace trig_detail

inline float Sin(float x) {
    if (x == 0) return x;  // keeps the sign of zero
    if (!std::isfinite(x)) return std::numeric_limits<float>::quiet_NaN();
    const auto [r, q] = trig_detail::ReduceHalfPi(x);
    const double v = (q & 1) ? trig_detail::CosKernel(r) : trig_detail::SinKernel(r);
    return static_cast<float>(q & 2 ? -v : v);
}

inline float Cos(float x) {
    if (!std::isfinite(x)) return std::numeric_limits<float>::quiet_NaN();
    const auto [r, q] = trig_detail::ReduceHalfPi(x);
    const double v = (q & 1) ? trig_detail::SinKernel(r) : trig_detail::CosKernel(r);
    return static_cast<float>(q == 1 || q == 2 ? -v : v);
}

inline float Tan(float x) {
    if (x == 0) return x;  // keeps the sign of zero
    if (!std::isfinite(x)) return std::numeric_limits<float>::quiet_NaN();
    const auto [r, q] = trig_detail::ReduceHalfPi(x);
    const double s = trig_detail::SinKernel(r), c = trig_detail::CosKernel(r);
    return static_cast<float>((q & 1) ? -c / s : s / c);
}

/// NaN outside [-1, 1].
inline float Asin(float x) {
    if (!(std::fabs(x) <= 1.0f)) return std::numeric_limits<float>::quiet_NaN();
    const double d = x;
    // (1 - d)(1 + d) is exact in double for a float d.
    return static_cast<float>(trig_detail::Atan(d / std::sqrt((1 - d) * (1 + d))));
}

/// NaN outside [-1, 1].
inline float Acos(float x) {
    if (!(std::fabs(x) <= 1.0f)) return std::numeric_limits<float>::quiet_NaN();
    const double d = x;
    return static_cast<float>(2 * trig_detail::Atan(std::sqrt((1 - d) / (1 + d))));
}

/// The angle of (x, y) in (-pi, pi], with the C library's signed zeros and infinities.
inline float Atan2(float y, float x) {
    using trig_detail::kHalfPi, trig_detail::kPi;
    if (std::isnan(x) || std::isnan(y)) return std::numeric_limits<float>::quiet_NaN();
    double a;
    if (y == 0) {
        a = std::signbit(x) ? kPi : 0.0;
    } else if (std::isinf(x)) {
        a = std::isinf(y) ? (x > 0 ? kPi / 4 : 3 * kPi / 4) : (x > 0 ? 0.0 : kPi);
    } else if (x == 0 || std::isinf(y)) {
        a = kHalfPi;
    } else {
        a = trig_detail::Atan(std::fabs(static_cast<double>(y) / x));
        if (x < 0) a = kPi - a;
    }
    return static_cast<float>(std::copysign(a, static_cast<double>(y)));
}

}  // namespace engine
