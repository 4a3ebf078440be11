/*
 * Pins down the conventions of the math types: Euler order, look rotations, the arc that Slerp
 * takes, rounding, float to int conversion and smoothing. Rotations are checked by turning basis
 * vectors or by the angle between two quaternions rather than by their components, since q and -q
 * are the same rotation. The numeric cases sit on ties and range limits, where common alternatives
 * give other results.
 */
#include "engine/math/math.h"

#include <gtest/gtest.h>

#include <limits>

using namespace engine;

namespace {

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-5f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(MathTest, EulerAppliesZThenXThenY) {
    Quaternion q = Quaternion::Euler(-90, 0, 0);
    ExpectNear(q * Vector3::forward(), {0, 1, 0});
    ExpectNear(q * Vector3::up(), {0, 0, -1});
    ExpectNear(Quaternion::Euler(0, 0, 180) * Vector3::right(), {-1, 0, 0});
    // Order check: z first, then x. Rotating right by z 90 gives up; then x 90 takes up to +z.
    ExpectNear(Quaternion::Euler(90, 0, 90) * Vector3::right(), {0, 0, 1});
}

TEST(MathTest, EulerAnglesRoundTrip) {
    for (Vector3 e :
         {Vector3{10, 20, 30}, Vector3{270, 0, 0}, Vector3{0, 180, 45}, Vector3{45, 300, 350}}) {
        Quaternion q = Quaternion::Euler(e);
        // Compares rotations, not angles, because several angle triples can describe one rotation.
        // At x = 270 the y and z axes line up, so only their combination is determined.
        Quaternion back = Quaternion::Euler(q.eulerAngles());
        EXPECT_LT(Quaternion::Angle(q, back), 0.01f) << e.x << " " << e.y << " " << e.z;
    }
}

TEST(MathTest, LookRotationGivesForwardAndClosestUp) {
    Quaternion q = Quaternion::LookRotation({0, 1, 0}, {0, 0, -1});
    ExpectNear(q * Vector3::forward(), {0, 1, 0});
    ExpectNear(q * Vector3::up(), {0, 0, -1});
    // Same rotation as Euler(-90, 0, 0).
    EXPECT_LT(Quaternion::Angle(q, Quaternion::Euler(-90, 0, 0)), 0.01f);
    // An up not perpendicular to forward is projected.
    Quaternion r = Quaternion::LookRotation({1, 0, 0}, {0.5f, 1, 0});
    ExpectNear(r * Vector3::forward(), {1, 0, 0});
    ExpectNear(r * Vector3::up(), {0, 1, 0});
}

TEST(MathTest, SlerpTakesTheShorterArc) {
    Quaternion a = Quaternion::Euler(0, 0, 10);
    Quaternion b = Quaternion::Euler(0, 0, 350);
    // The two differ by 20 degrees through zero, but their quaternions have a negative dot
    // product. Without flipping one sign the midpoint would be the half turn at 180 degrees.
    Quaternion mid = Quaternion::Slerp(a, b, 0.5f);
    EXPECT_LT(Quaternion::Angle(mid, Quaternion::identity()), 0.01f);
    EXPECT_LT(Quaternion::Angle(Quaternion::Slerp(a, b, 0), a), 0.01f);
    EXPECT_LT(Quaternion::Angle(Quaternion::Slerp(a, b, 1), b), 0.01f);
}

TEST(MathTest, RoundHalfAwayFromZero) {
    struct Case {
        double in;
        int out;
    };
    // Ties tell the rounding modes apart: rounding half to even would give 12 for 12.5 and 74 for
    // 74.5, and floor(x + 0.5) would give -12 for -12.5.
    for (Case c : {Case{12.5, 13}, Case{-12.5, -13}, Case{0.25 * 60 - 2, 13}, Case{12.49, 12},
                   Case{0.0, 0}, Case{74.5, 75}, Case{1.5 * 50, 75}}) {
        EXPECT_EQ(Mathf::RoundHalfAwayFromZero(c.in), c.out) << c.in;
    }
}

TEST(MathTest, FloatToIntConversionsSaturateAndTakeNanAsZero) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double in;
        int truncated, rounded;
    };
    // A plain cast of NaN or of a value outside the int range is undefined behaviour in C++, so
    // both conversions have to test the range first. The int limits themselves must come through
    // unchanged.
    for (Case c : {Case{1e30, kMax, kMax}, Case{-1e30, kMin, kMin}, Case{inf, kMax, kMax},
                   Case{-inf, kMin, kMin}, Case{nan, 0, 0}, Case{2147483647.0, kMax, kMax},
                   Case{-2147483648.0, kMin, kMin}, Case{-7.9, -7, -8}, Case{7.9, 7, 8}}) {
        EXPECT_EQ(Mathf::SaturatingToInt(c.in), c.truncated) << c.in;
        EXPECT_EQ(Mathf::RoundHalfAwayFromZero(c.in), c.rounded) << c.in;
    }
}

TEST(MathTest, SmoothDampApproachesWithoutOvershoot) {
    float v = 0, x = 0;
    float prev = 0;
    for (int i = 0; i < 600; ++i) {
        // The velocity v is passed by reference and carries over between calls, so each motion
        // needs its own variable. The huge speed limit keeps clamping out of the test.
        x = Mathf::SmoothDamp(x, 10.0f, v, 0.3f, 1e9f, 1.0f / 60);
        EXPECT_GE(x, prev - 1e-6f);
        EXPECT_LE(x, 10.0f + 1e-4f);
        prev = x;
    }
    EXPECT_NEAR(x, 10.0f, 1e-3f);
    // After one smooth time, the closed form has covered most of the way (about 59%).
    float v2 = 0, y = 0;
    // 18 steps of 1/60 make 0.3 seconds, one smooth time. For critical damping 1 - 3 * e^-2 is
    // about 0.59, and the bounds leave room for approximation.
    for (int i = 0; i < 18; ++i) y = Mathf::SmoothDamp(y, 1.0f, v2, 0.3f, 1e9f, 1.0f / 60);
    EXPECT_GT(y, 0.5f);
    EXPECT_LT(y, 0.7f);
}

}  // namespace
