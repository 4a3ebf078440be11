/// A ray in world space: the camera's screen rays and the physics ray queries take it.
#pragma once

#include "engine/math/math.h"

namespace engine {

/// An origin and a unit direction.
struct Ray {
    Vector3 origin{};
    Vector3 direction{0, 0, 1};

    /// Points along +z from the origin.
    constexpr Ray() = default;
    /// The direction is normalised; a zero direction stays zero.
    Ray(Vector3 origin_, Vector3 direction_)
        : origin(origin_), direction(direction_.normalized()) {}
    /// The point `distance` units along the ray.
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
