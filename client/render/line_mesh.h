/// The triangles of a LineRenderer's stroke: a ribbon of the given widths facing the viewer,
/// with round caps and corners when the renderer asks for them.
#pragma once

#include <glm/glm.hpp>
#include <span>

#include "client/render/mesh_data.h"

namespace inkfront::client {

/// How a stroke is drawn.
struct LineStyle {
    float startWidth = 1, endWidth = 1;
    glm::vec4 startColor{1, 1, 1, 1}, endColor{1, 1, 1, 1};
    /// Extra vertices rounding each end and each corner (0 = square ends, sharp corners).
    int capVertices = 0, cornerVertices = 0;
};

/// Appends the stroke through `points` (world space). `toCamera` points at the viewer; the
/// ribbon lies across it. Repeated points are skipped; fewer than two distinct points draw
/// nothing.
void AppendLineStrip(MeshData& out, std::span<const glm::vec3> points, const LineStyle& style,
                     glm::vec3 toCamera);

}  // namespace inkfront::client
