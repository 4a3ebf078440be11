/// An axis-aligned rectangle of the UI (canvas units or screen pixels, origin bottom left).
#pragma once

#include "engine/math/math.h"

namespace engine {

/// Bottom-left corner and size.
struct Rect {
    /// Bottom-left corner and size.
    float x = 0, y = 0, width = 0, height = 0;

    /// Bottom-left corner.
    Vector2 min() const { return {x, y}; }
    /// Top-right corner.
    Vector2 max() const { return {x + width, y + height}; }
    /// Centre.
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    /// Width and height.
    Vector2 size() const { return {width, height}; }
    /// True for a point inside or on the edge.
    bool Contains(Vector2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    /// The rectangle spanned by two corners in any order.
    static Rect FromCorners(Vector2 a, Vector2 b);
    friend bool operator==(const Rect&, const Rect&) = default;
};

inline Rect Rect::FromCorners(Vector2 a, Vector2 b) {
    float x0 = a.x < b.x ? a.x : b.x, x1 = a.x < b.x ? b.x : a.x;
    float y0 = a.y < b.y ? a.y : b.y, y1 = a.y < b.y ? b.y : a.y;
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
