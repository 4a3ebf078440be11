// Our float trigonometry: correctly rounded at reference points (computed to 200 bits), within
// one ulp of the double-precision C library across the battle's ranges, the C library's special
// values, and one fingerprint of the bits over many inputs: the same on every target (the
// WebAssembly build runs this test too), which is what keeps a level one simulation everywhere.
#include "engine/math/trig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace {

using engine::Acos;
using engine::Asin;
using engine::Atan2;
using engine::Cos;
using engine::Sin;
using engine::Tan;

// Comparing bits is stricter than comparing floats: 0.0f == -0.0f holds, but their bits differ.
// memcpy reads the representation without breaking the aliasing rules.
uint32_t Bits(float v) {
    uint32_t u;
    std::memcpy(&u, &v, sizeof u);
    return u;
}

/// How many floats lie between a and b (same sign assumed; the tested values keep it).
int64_t UlpDistance(float a, float b) {
    // Floats store sign and magnitude, so the magnitude bits of a negative value are negated to
    // give one rising scale on which neighbours differ by 1. 1.0f is 0x3f800000 and the next float
    // 0x3f800001, a distance of 1; both zeros get key 0.
    auto key = [](float v) {
        const int64_t u = Bits(v);
        return u & 0x80000000 ? -(u & 0x7fffffff) : u;
    };
    return std::llabs(key(a) - key(b));
}

// A name that matches none of the five goes to Atan2, the only one to use b, so table names must
// be spelled exactly as here.
float Call(const std::string& name, float a, float b) {
    if (name == "Sin") return Sin(a);
    if (name == "Cos") return Cos(a);
    if (name == "Tan") return Tan(a);
    if (name == "Asin") return Asin(a);
    if (name == "Acos") return Acos(a);
    return Atan2(a, b);
}

struct Reference {
    const char* name;
    float a, b;  // b only for Atan2(a, b)
    // Written in hexadecimal like the inputs, so the bits are given exactly and no decimal
    // conversion rounds them.
    float expected;
};

// Some rows are chosen to be hard. The float nearest pi, 0x1.921fb6p+1f, lies about 8.7e-8 above
// pi, so its sine is that tiny negative number and not zero; reducing the angle with a pi of float
// precision would lose it. In the last row y / x is about 1e40, beyond a float, yet the angle must
// come out as half pi.
const Reference kReferences[] = {
    {"Sin", 0x1p-1f, 0.0f, 0x1.eaee88p-2f},
    {"Cos", 0x1p-1f, 0.0f, 0x1.c1528p-1f},
    {"Sin", 0x1p+0f, 0.0f, 0x1.aed548p-1f},
    {"Cos", 0x1p+0f, 0.0f, 0x1.14a28p-1f},
    {"Sin", -0x1p+0f, 0.0f, -0x1.aed548p-1f},
    {"Cos", -0x1p+0f, 0.0f, 0x1.14a28p-1f},
    {"Sin", 0x1.921fb6p-1f, 0.0f, 0x1.6a09e6p-1f},
    {"Cos", 0x1.921fb6p-1f, 0.0f, 0x1.6a09e6p-1f},
    {"Sin", 0x1.921fb6p+0f, 0.0f, 0x1p+0f},
    {"Cos", 0x1.921fb6p+0f, 0.0f, -0x1.777a5cp-25f},
    {"Sin", 0x1p+1f, 0.0f, 0x1.d18f6ep-1f},
    {"Cos", 0x1p+1f, 0.0f, -0x1.aa2266p-2f},
    {"Sin", 0x1.921fb6p+1f, 0.0f, -0x1.777a5cp-24f},
    {"Cos", 0x1.921fb6p+1f, 0.0f, -0x1p+0f},
    {"Sin", -0x1.8p+1f, 0.0f, -0x1.210386p-3f},
    {"Cos", -0x1.8p+1f, 0.0f, -0x1.fae04cp-1f},
    {"Sin", 0x1.4p+3f, 0.0f, -0x1.1689fp-1f},
    {"Cos", 0x1.4p+3f, 0.0f, -0x1.ad9ac8p-1f},
    {"Sin", 0x1.9p+6f, 0.0f, -0x1.03425cp-1f},
    {"Cos", 0x1.9p+6f, 0.0f, 0x1.b981dcp-1f},
    {"Sin", 0x1.f44p+9f, 0.0f, 0x1.fd948cp-1f},
    {"Cos", 0x1.f44p+9f, 0.0f, 0x1.8dbff8p-4f},
    {"Sin", 0x1.81cd6cp+13f, 0.0f, -0x1.68961p-1f},
    {"Cos", 0x1.81cd6cp+13f, 0.0f, 0x1.6b7c4p-1f},
    {"Sin", -0x1.0624dep-10f, 0.0f, -0x1.0624dcp-10f},
    {"Cos", -0x1.0624dep-10f, 0.0f, 0x1.fffffp-1f},
    {"Sin", 0x1.0c6f7ap-20f, 0.0f, 0x1.0c6f7ap-20f},
    {"Cos", 0x1.0c6f7ap-20f, 0.0f, 0x1p+0f},
    {"Sin", 0x1.ep+2f, 0.0f, 0x1.e04188p-1f},
    {"Cos", 0x1.ep+2f, 0.0f, 0x1.62f45ep-2f},
    {"Tan", 0x1p-1f, 0.0f, 0x1.17b4f6p-1f},
    {"Tan", -0x1p+0f, 0.0f, -0x1.8eb246p+0f},
    {"Tan", 0x1.333334p+0f, 0.0f, 0x1.493c46p+1f},
    {"Tan", 0x1.8p+1f, 0.0f, -0x1.23ef72p-3f},
    {"Tan", 0x1.9p+6f, 0.0f, -0x1.2ca74ep-1f},
    {"Tan", 0x1.99999ap-4f, 0.0f, 0x1.9af888p-4f},
    {"Tan", -0x1.666666p-1f, 0.0f, -0x1.af406cp-1f},
    {"Asin", 0x0p+0f, 0.0f, 0x0p+0f},
    {"Acos", 0x0p+0f, 0.0f, 0x1.921fb6p+0f},
    {"Asin", 0x1p-2f, 0.0f, 0x1.02be9cp-2f},
    {"Acos", 0x1p-2f, 0.0f, 0x1.51700ep+0f},
    {"Asin", -0x1p-1f, 0.0f, -0x1.0c1524p-1f},
    {"Acos", -0x1p-1f, 0.0f, 0x1.0c1524p+1f},
    {"Asin", 0x1.6a09e6p-1f, 0.0f, 0x1.921fb4p-1f},
    {"Acos", 0x1.6a09e6p-1f, 0.0f, 0x1.921fb6p-1f},
    {"Asin", 0x1.fae148p-1f, 0.0f, 0x1.6de3c8p+0f},
    {"Acos", 0x1.fae148p-1f, 0.0f, 0x1.21df6ap-3f},
    {"Asin", -0x1.fffffep-1f, 0.0f, -0x1.920914p+0f},
    {"Acos", -0x1.fffffep-1f, 0.0f, 0x1.921464p+1f},
    {"Asin", 0x1p+0f, 0.0f, 0x1.921fb6p+0f},
    {"Acos", 0x1p+0f, 0.0f, 0x0p+0f},
    {"Asin", 0x1.4f8b58p-17f, 0.0f, 0x1.4f8b58p-17f},
    {"Acos", 0x1.4f8b58p-17f, 0.0f, 0x1.921f0ep+0f},
    {"Atan2", 0x1p+0f, 0x1p+0f, 0x1.921fb6p-1f},
    {"Atan2", 0x1p+0f, -0x1p+0f, 0x1.2d97c8p+1f},
    {"Atan2", -0x1p+0f, -0x1p+0f, -0x1.2d97c8p+1f},
    {"Atan2", -0x1p+0f, 0x1p+0f, -0x1.921fb6p-1f},
    {"Atan2", 0x1.333334p-2f, 0x1.4p+2f, 0x1.eaee74p-5f},
    {"Atan2", 0x1.4p+2f, 0x1.333334p-2f, 0x1.82c842p+0f},
    {"Atan2", -0x1.4p+1f, 0x1.0624dep-10f, -0x1.92057ep+0f},
    {"Atan2", 0x1.0624dep-10f, -0x1.cp+2f, 0x1.921b06p+1f},
    {"Atan2", 0x1.8p+1f, 0x1p+2f, 0x1.4978fap-1f},
    {"Atan2", -0x1.99999ap-3f, -0x1.ccccccp-1f, -0x1.76225ep+1f},
    {"Atan2", 0x1.5af1d8p+66f, 0x1.79ca1p-67f, 0x1.921fb6p+0f},
};

// No tolerance here: a result one ulp away, or a zero of the wrong sign, fails.
TEST(Trig, CorrectlyRoundedAtReferencePoints) {
    for (const Reference& r : kReferences)
        EXPECT_EQ(Bits(Call(r.name, r.a, r.b)), Bits(r.expected))
            << r.name << "(" << r.a << ", " << r.b << ") = " << Call(r.name, r.a, r.b) << ", want "
            << r.expected;
}

/// Inputs spread over [lo, hi], in float as the game has them.
template <class F>
void ForEachInput(float lo, float hi, int count, F f) {
    // Gives count + 1 inputs, both ends included. Multiplying before dividing makes the last one
    // exact, for example -1 + 2 * 100000 / 100000 = 1, so Asin and Acos are not handed a value
    // outside their domain. The fingerprint below depends on this order of operations, since
    // another rounding gives other inputs.
    for (int i = 0; i <= count; ++i) f(lo + (hi - lo) * static_cast<float>(i) / count);
}

TEST(Trig, WithinOneUlpOfTheDoublePrecisionLibrary) {
    const int n = 100000;
    int64_t worst = 0;
    auto check = [&](const char* name, float got, double want, float x) {
        // The double result is rounded to float first, so the distance is counted in float steps.
        // That second rounding can itself land on a neighbour, which is one reason to allow a
        // distance of 1.
        const int64_t d = UlpDistance(got, static_cast<float>(want));
        worst = std::max(worst, d);
        if (d > 1) ADD_FAILURE() << name << "(" << x << ") = " << got << ", want " << want;
    };
    ForEachInput(-1000.0f, 1000.0f, n, [&](float x) {
        check("Sin", Sin(x), std::sin(static_cast<double>(x)), x);
        check("Cos", Cos(x), std::cos(static_cast<double>(x)), x);
        check("Tan", Tan(x), std::tan(static_cast<double>(x)), x);
    });
    ForEachInput(-1.0f, 1.0f, n, [&](float x) {
        check("Asin", Asin(x), std::asin(static_cast<double>(x)), x);
        check("Acos", Acos(x), std::acos(static_cast<double>(x)), x);
    });
    // 401 by 401 values, 160801 pairs, with both axes and the origin among them. A failure message
    // names y only.
    ForEachInput(-50.0f, 50.0f, 400, [&](float y) {
        ForEachInput(-50.0f, 50.0f, 400, [&](float x) {
            check("Atan2", Atan2(y, x), std::atan2(static_cast<double>(y), x), y);
        });
    });
    EXPECT_LE(worst, 1);
}

TEST(Trig, SpecialValuesAsTheCLibraryHasThem) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float pi = static_cast<float>(engine::trig_detail::kPi);
    const float halfPi = static_cast<float>(engine::trig_detail::kHalfPi);
    struct Case {
        float y, x, expected;
    };
    // The sign of a zero selects the side: y = 0 with x = -0 gives pi, while y = -0 with x = -1
    // gives -pi. Two infinities count as a diagonal, hence pi / 4 and -3 * pi / 4.
    const Case atan2Cases[] = {
        {0.0f, 1.0f, 0.0f},      {-0.0f, 1.0f, -0.0f}, {0.0f, -0.0f, pi},
        {-0.0f, -1.0f, -pi},     {0.0f, 0.0f, 0.0f},   {2.0f, 0.0f, halfPi},
        {-2.0f, -0.0f, -halfPi}, {inf, 3.0f, halfPi},  {1.0f, inf, 0.0f},
        {-1.0f, -inf, -pi},      {inf, inf, pi / 4},   {-inf, -inf, -3 * pi / 4},
    };
    for (const Case& c : atan2Cases)
        EXPECT_EQ(Bits(Atan2(c.y, c.x)), Bits(c.expected)) << "Atan2(" << c.y << ", " << c.x << ")";
    EXPECT_TRUE(std::isnan(Atan2(nan, 1.0f)));
    EXPECT_TRUE(std::isnan(Atan2(1.0f, nan)));
    // isnan is needed because a NaN is unequal even to itself, so EXPECT_EQ would fail on a
    // correct result.
    for (float bad : {inf, -inf, nan}) {
        EXPECT_TRUE(std::isnan(Sin(bad)));
        EXPECT_TRUE(std::isnan(Cos(bad)));
        EXPECT_TRUE(std::isnan(Tan(bad)));
    }
    // 1.0000001f is the first float above 1, the smallest step out of the domain on that side.
    for (float bad : {1.0000001f, -2.0f, inf, nan}) {
        EXPECT_TRUE(std::isnan(Asin(bad)));
        EXPECT_TRUE(std::isnan(Acos(bad)));
    }
    // These three functions are odd, so a negative zero must keep its sign, which only the bits
    // can show.
    EXPECT_EQ(Bits(Sin(-0.0f)), Bits(-0.0f));
    EXPECT_EQ(Bits(Tan(-0.0f)), Bits(-0.0f));
    EXPECT_EQ(Bits(Asin(-0.0f)), Bits(-0.0f));
    EXPECT_EQ(Acos(-1.0f), pi);
    EXPECT_EQ(Bits(Acos(1.0f)), Bits(0.0f));
}

/// FNV-1a over the bits of every function on a fixed walk of inputs, angles as large as a
/// long battle turns through included. The same number on every target; a C library's routine
/// in place of ours changes it.
TEST(Trig, SameBitsOnEveryTarget) {
    uint64_t h = 14695981039346656037ull;
    // Takes a whole 32-bit value per step, not a byte. Unsigned overflow wraps by definition, so
    // the arithmetic is the same everywhere. The xor and the odd multiplier can both be undone, so
    // a single differing result is sure to change the final number.
    auto mix = [&](float v) { h = (h ^ Bits(v)) * 1099511628211ull; };
    // Steps of 0.2 over 200001 angles. Ranges, counts and the order of the mix calls all enter the
    // hash, so changing one of them changes the expected number too.
    ForEachInput(-20000.0f, 20000.0f, 200000, [&](float x) {
        mix(Sin(x));
        mix(Cos(x));
        mix(Tan(x));
    });
    ForEachInput(-1.0f, 1.0f, 200000, [&](float x) {
        mix(Asin(x));
        mix(Acos(x));
    });
    ForEachInput(-3.0f, 3.0f, 500, [&](float y) {
        ForEachInput(-3.0f, 3.0f, 500, [&](float x) { mix(Atan2(y, x)); });
    });
    // Covers 600003 + 400002 + 251001 = 1251006 results. A mismatch tells that some bit differs
    // but not in which function; the tests above narrow that down. The message prints the new
    // value in hexadecimal, the form of the constant.
    EXPECT_EQ(h, 0xadd117fe4cbaca98ull) << std::hex << h;
}

}  // namespace
