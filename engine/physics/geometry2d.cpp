/*
 * Reduces a 3D rotation to its turn in x, y, and tests, measures and thins closed paths.
 * PathContains and SignedArea pair each point with the one before it, starting from the last, so
 * the closing edge counts too.
 */
#include "engine/physics/geometry2d.h"

#include <cmath>

#include "engine/math/trig.h"

namespace engine::geometry2d {

float PlanarAngle(const Quaternion& rotation) {
    constexpr float kDegenerate = 1e-6f;
    Vector3 right = rotation * Vector3::right();
    if (right.x * right.x + right.y * right.y > kDegenerate) return Atan2(right.y, right.x);
    Vector3 up = rotation * Vector3::up();
    // A turn by t takes up to (-sin t, cos t), so this gives back t.
    return Atan2(-up.x, up.y);
}

bool PathContains(std::span<const Vector2> path, Vector2 point) {
    bool inside = false;
    const size_t n = path.size();
    if (n < 3) return false;
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const Vector2 a = path[i], b = path[j];
        // An end level with the point counts as not above: a shared vertex is not crossed twice,
        // and level edges are skipped, so the division below never meets zero.
        if ((a.y > point.y) != (b.y > point.y)) {
            float x = a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (point.x < x) inside = !inside;
        }
    }
    return inside;
}

float SignedArea(std::span<const Vector2> path) {
    double twice = 0;
    const size_t n = path.size();
    for (size_t i = 0, j = n ? n - 1 : 0; i < n; j = i++)
        twice += double(path[j].x) * path[i].y - double(path[i].x) * path[j].y;
    return static_cast<float>(twice / 2);
}

void CleanLoop(std::span<const Vector2> path, float minDistance, std::vector<Vector2>& out) {
    out.clear();
    const float minSq = minDistance * minDistance;
    // Distance runs from the last kept point: with 0.1, x = 0, 0.06, 0.12 keeps 0 and 0.12.
    for (Vector2 p : path)
        if (out.empty() || (p - out.back()).sqrMagnitude() > minSq) out.push_back(p);
    while (out.size() > 1 && (out.front() - out.back()).sqrMagnitude() <= minSq) out.pop_back();
}

}  // namespace engine::geometry2d
