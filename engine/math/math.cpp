/*
 * Computes interpolation, rotations and damped motion for the engine's vector, quaternion and
 * scalar types. Rotation angles enter and leave in degrees and are radians only inside. Euler
 * composes AngleAxis turns and eulerAngles undoes that same order, so the two must change
 * together; LookRotation builds an orthonormal basis that FromBasis converts. The functions keep
 * no state: SmoothDamp carries its velocity in the caller's variable, to be passed back on the
 * next step.
 */
#include "engine/math/math.h"

#include <algorithm>
#include <limits>

#include "engine/math/trig.h"

namespace engine {

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) {
    t = Mathf::Clamp01(t);
    return a + (b - a) * t;
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
    Vector3 d = target - current;
    float dist = d.magnitude();
    // Returning the target itself prevents overshoot: with maxDelta 3, a distance of 2 lands
    // exactly. The zero test guards the division below when maxDelta is negative.
    if (dist <= maxDelta || dist == 0.0f) return target;
    return current + d / dist * maxDelta;
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    Vector3 a = axis.normalized();
    // A quaternion holds the half angle: 90 degrees gives sine and cosine of 45, both about 0.707.
    float h = degrees * kDeg2Rad * 0.5f;
    float s = Sin(h);
    return {a.x * s, a.y * s, a.z * s, Cos(h)};
}

Quaternion Quaternion::Euler(float ex, float ey, float ez) {
    // q = qy * qx * qz: z first, then x, then y.
    return AngleAxis(ey, Vector3::up()) * AngleAxis(ex, Vector3::right()) *
           AngleAxis(ez, Vector3::forward());
}

static float Wrap360(float deg) {
    // fmod keeps the sign of its input, so -90 stays -90 and the next line makes it 270.
    float r = std::fmod(deg, 360.0f);
    if (r < 0) r += 360.0f;
    // A tiny negative angle plus 360 can round to 360 itself; folding it to 0 keeps the result
    // below 360.
    if (r >= 360.0f - 1e-4f) r = 0.0f;
    return r;
}

Vector3 Quaternion::eulerAngles() const {
    // Inverse of q = qy * qx * qz (rotation matrix R = Ry Rx Rz).
    Quaternion q = normalized();
    float sinX = 2.0f * (q.w * q.x - q.y * q.z);
    // Rounding can push the value just past 1, where the arcsine is undefined.
    sinX = std::clamp(sinX, -1.0f, 1.0f);
    float ex, ey, ez;
    // With x near 90 or -90 degrees, y and z turn about the same axis and only their combination
    // is known, so z is set to 0 and y takes the whole turn.
    if (std::fabs(sinX) > 0.99999f) {
        ex = std::copysign(kPi / 2, sinX);
        ey = Atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z));
        ez = 0.0f;
    } else {
        ex = Asin(sinX);
        // Both arguments carry the factor cos(ex), positive in this branch, so it cancels out of
        // the angle; the same holds for ez.
        ey = Atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y));
        ez = Atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z));
    }
    return {Wrap360(ex * kRad2Deg), Wrap360(ey * kRad2Deg), Wrap360(ez * kRad2Deg)};
}

static Quaternion FromBasis(Vector3 r, Vector3 u, Vector3 f) {
    // Columns r, u, f of the rotation matrix.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    // Each branch solves first for a component that is large enough, with s four times it, so that
    // the divisions stay accurate. Identity has trace 3, so s is 4 and w is 1; a half turn about x
    // has trace -1, takes the m00 branch and gets x = 1.
    float trace = m00 + m11 + m22;
    Quaternion q;
    if (trace > 0) {
        float s = std::sqrt(trace + 1.0f) * 2;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.normalized();
    // A forward of almost no length normalises to zero and has no direction to look in.
    if (f.sqrMagnitude() < kEpsilon) return identity();
    Vector3 r = Vector3::Cross(up, f);
    if (r.sqrMagnitude() < 1e-10f) {
        // up parallel to forward: pick any perpendicular right.
        r = Vector3::Cross(std::fabs(f.y) < 0.9f ? Vector3::up() : Vector3::right(), f);
    }
    r = r.normalized();
    // f and r are perpendicular unit vectors by now, so u needs no normalising.
    Vector3 u = Vector3::Cross(f, r);
    return FromBasis(r, u, f);
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    float d = Dot(a, b);
    // q and -q are the same rotation; flipping b makes the blend take the shorter arc.
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // Below about 1.8 degrees between the quaternions, sin(theta) nears 0 and the weights would
    // divide by it, so a straight blend, renormalised, stands in.
    if (d > 0.9995f) {
        Quaternion r{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                     a.w + (b.w - a.w) * t};
        return r.normalized();
    }
    float theta = Acos(d);
    float s = Sin(theta);
    float wa = Sin((1 - t) * theta) / s;
    float wb = Sin(t * theta) / s;
    return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb,
                      a.w * wa + b.w * wb}
        .normalized();
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    float d = std::min(std::fabs(Dot(a, b)), 1.0f);
    // The dot product gives the cosine of half the angle, hence the doubling. Angles under about
    // 0.16 degrees read as 0.
    return d > 1.0f - 1e-6f ? 0.0f : Acos(d) * 2.0f * kRad2Deg;
}

namespace Mathf {

int RoundHalfAwayFromZero(double value) {
    // Negatives are mirrored through floor because floor(-12.5 + 0.5) would give -12, not -13.
    return SaturatingToInt(value < 0 ? -std::floor(-value + 0.5) : std::floor(value + 0.5));
}

int SaturatingToInt(double value) {
    // A cast of a value outside the range is undefined; nan has no sensible number, so 0.
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                 float maxSpeed, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTo = target;
    float maxChange = maxSpeed * smoothTime;
    // Limiting the gap limits the speed: maxSpeed 10 and smoothTime 0.5 chase a point at most 5
    // away.
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;
    float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // True when the step passed the real target, which is why originalTo was saved before the
    // clamp; the value then stops there.
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        output = originalTo;
        currentVelocity = deltaTime > 0 ? (output - originalTo) / deltaTime : 0.0f;
    }
    return output;
}

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                   float maxSpeed, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector3 change = current - target;
    Vector3 originalTo = target;
    float maxChange = maxSpeed * smoothTime;
    float sq = change.sqrMagnitude();
    // Scaling the whole vector keeps its direction, which clamping each axis would bend.
    if (sq > maxChange * maxChange) change = change / std::sqrt(sq) * maxChange;
    target = current - change;
    Vector3 temp = (currentVelocity + change * omega) * deltaTime;
    currentVelocity = (currentVelocity - temp * omega) * exp;
    Vector3 output = target + (change + temp) * exp;
    // A positive dot product means the output lies beyond the target, seen from the start.
    if (Vector3::Dot(originalTo - current, output - originalTo) > 0) {
        output = originalTo;
        currentVelocity = deltaTime > 0 ? (output - originalTo) / deltaTime : Vector3{};
    }
    return output;
}

}  // namespace Mathf
}  // namespace engine
