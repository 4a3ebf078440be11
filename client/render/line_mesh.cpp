/*
 * Builds a camera-facing ribbon from a list of points and appends it to a mesh. AppendLineStrip
 * drops repeated points, then measures the distance along the stroke, so that width and colour
 * blend by length and not by point number. It lays two vertices at each point, joins neighbouring
 * pairs with two triangles and adds discs for round corners and caps. Indices are offset by the
 * vertices already present, so several strokes can share one mesh.
 */
#include "client/render/line_mesh.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace inkfront::client {

namespace {

constexpr float kPi = 3.14159265f;
// Longest miter, as a multiple of the half width (sharper corners get a bevel-like cut).
constexpr float kMiterLimit = 2.0f;
constexpr float kSamePoint = 1e-6f;

/// A disc of `radius` around `center` in the plane across `toCamera`.
void Disc(MeshData& out, glm::vec3 center, float radius, glm::vec4 color, int segments,
          glm::vec3 side, glm::vec3 across) {
    auto base = static_cast<std::uint32_t>(out.vertices.size());
    out.vertices.push_back({center, color, 0});
    for (int i = 0; i < segments; ++i) {
        float a = 2 * kPi * i / segments;
        out.vertices.push_back(
            {center + radius * (std::cos(a) * side + std::sin(a) * across), color, 0});
    }
    // The modulo closes the fan: with 6 segments the last triangle joins base, base + 6 and base +
    // 1.
    for (int i = 0; i < segments; ++i)
        out.indices.insert(out.indices.end(), {base, base + 1 + i, base + 1 + (i + 1) % segments});
}

}  // namespace

void AppendLineStrip(MeshData& out, std::span<const glm::vec3> points, const LineStyle& style,
                     glm::vec3 toCamera) {
    // Kept between calls: strokes are made every frame.
    static thread_local std::vector<glm::vec3> p;
    static thread_local std::vector<float> along;
    p.clear();
    for (auto& q : points)
        if (p.empty() || glm::length(q - p.back()) > kSamePoint) p.push_back(q);
    // From here on neighbouring points are more than kSamePoint apart, so normalizing a segment
    // below does not divide by zero.
    if (p.size() < 2) return;

    along.assign(p.size(), 0);
    for (size_t i = 1; i < p.size(); ++i) along[i] = along[i - 1] + glm::length(p[i] - p[i - 1]);
    const float total = along.back();
    const glm::vec3 view = glm::normalize(toCamera);

    auto sideOf = [&](glm::vec3 dir) {
        glm::vec3 s = glm::cross(view, dir);
        float len = glm::length(s);
        // A segment pointing straight at the viewer has no sideways direction; a fixed axis stands
        // in for it.
        return len > kSamePoint ? s / len : glm::vec3(1, 0, 0);
    };
    auto widthAt = [&](float t) {
        return style.startWidth + (style.endWidth - style.startWidth) * t;
    };
    auto colorAt = [&](float t) {
        return style.startColor + (style.endColor - style.startColor) * t;
    };

    auto base = static_cast<std::uint32_t>(out.vertices.size());
    for (size_t i = 0; i < p.size(); ++i) {
        glm::vec3 in = i > 0 ? glm::normalize(p[i] - p[i - 1]) : glm::normalize(p[1] - p[0]);
        glm::vec3 outDir = i + 1 < p.size() ? glm::normalize(p[i + 1] - p[i]) : in;
        glm::vec3 sideIn = sideOf(in), sideOut = sideOf(outDir);
        glm::vec3 miter = sideIn + sideOut;
        float ml = glm::length(miter);
        // When the stroke doubles back on itself the two sides cancel out, so the incoming side is
        // used alone.
        miter = ml > kSamePoint ? miter / ml : sideIn;
        // Dividing by the cosine of half the turn, as the viewer sees it, keeps the ribbon's width
        // even through a bend: 90 degrees gives 1 / 0.707, about 1.41. At 120 degrees the lower
        // bound of 0.5 is reached and the factor stops at 2.
        float scale = 1.0f / std::max(glm::dot(miter, sideIn), 1.0f / kMiterLimit);
        float t = total > 0 ? along[i] / total : 0;
        float half = widthAt(t) * 0.5f;
        glm::vec4 c = colorAt(t);
        out.vertices.push_back({p[i] + miter * half * scale, c, 0});
        out.vertices.push_back({p[i] - miter * half * scale, c, 0});
    }
    for (std::uint32_t i = 0; i + 1 < p.size(); ++i) {
        std::uint32_t a = base + 2 * i;
        out.indices.insert(out.indices.end(), {a, a + 2, a + 3, a, a + 3, a + 1});
    }

    auto round = [&](size_t i, int extra) {
        float t = total > 0 ? along[i] / total : 0;
        // The last point has no outgoing segment and takes the direction of the incoming one.
        // Below, one extra vertex gives a disc of 6 segments, four give 12.
        glm::vec3 dir = i + 1 < p.size() ? p[i + 1] - p[i] : p[i] - p[i - 1];
        glm::vec3 side = sideOf(glm::normalize(dir));
        Disc(out, p[i], widthAt(t) * 0.5f, colorAt(t), 2 * (extra + 2), side,
             glm::normalize(glm::cross(side, view)));
    };
    if (style.cornerVertices > 0)
        for (size_t i = 1; i + 1 < p.size(); ++i) round(i, style.cornerVertices);
    if (style.capVertices > 0) {
        round(0, style.capVertices);
        round(p.size() - 1, style.capVertices);
    }
}

}  // namespace inkfront::client
