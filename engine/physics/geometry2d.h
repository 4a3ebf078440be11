// Plane geometry shared by the colliders and the world (internal to engine/physics).
#pragma once

#include <span>
#include <vector>

#include "engine/math/math.h"

namespace engine::geometry2d {

/// The turn of a rotation about the world z axis, in radians: the direction its right axis
/// points to in x, y (its up axis when right points along z). Rotation about x and y is thus
/// ignored, also for objects tilted toward the camera.
float PlanarAngle(const Quaternion& rotation);

inline Vector2 Rotate(Vector2 v, float angle) {
    float c = std::cos(angle), s = std::sin(angle);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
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
