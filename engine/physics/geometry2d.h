// Plane geometry shared by the colliders and the world (internal to engine/physics).
#pragma once

#include <cstring>
#include <span>
#include <vector>

#include "engine/math/math.h"
#include "engine/math/trig.h"

namespace engine::geometry2d {

/// The turn of a rotation about the world z axis, in radians: the direction its right axis
/// points to in x, y (its up axis when right points along z). Rotation about x and y is thus
/// ignored, also for objects tilted toward the camera.
float PlanarAngle(const Quaternion& rotation);

/// PlanarAngle of the rotation last asked for, kept: a body's transform is asked every fixed
/// step and seldom turns. Rotations are compared bit for bit, so the answer is always
/// PlanarAngle's own.
class PlanarAngleCache {
  public:
    float operator()(const Quaternion& rotation) {
        if (std::memcmp(&rotation, &_rotation, sizeof rotation) != 0) {
            _rotation = rotation;
            _angle = PlanarAngle(rotation);
        }
        return _angle;
    }

  private:
    Quaternion _rotation{};
    float _angle = PlanarAngle(Quaternion{});
};

/// A turn by an angle, its cosine and sine taken once for the many vectors it turns.
class Turn {
  public:
    explicit Turn(float angle) : _c(Cos(angle)), _s(Sin(angle)) {}
    Vector2 operator()(Vector2 v) const { return {_c * v.x - _s * v.y, _s * v.x + _c * v.y}; }

  private:
    float _c, _s;
};

inline Vector2 Rotate(Vector2 v, float angle) {
    return Turn(angle)(v);
}

/// Crossing-number test of one closed path (the last point joins the first).
bool PathContains(std::span<const Vector2> path, Vector2 point);

/// Positive for a counter-clockwise path.
float SignedArea(std::span<const Vector2> path);

/// Drops points that lie within `minDistance` of the previous kept point, the closing pair
/// included, so that a loop has no zero-length edges. The kept points go to `out` (cleared
/// first).
void CleanLoop(std::span<const Vector2> path, float minDistance, std::vector<Vector2>& out);

}  // namespace engine::geometry2d
