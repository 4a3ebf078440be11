/*
 * Copies a mesh, then walks its triangles in order, choosing for each a last vertex of its own to
 * hold the face normal.
 */
#include "client/render/flat_faces.h"

#include <cstdint>

namespace inkfront::client {

void PrepareFlatFaces(const MeshData& in, MeshData& out) {
    // `in` and `out` must be different meshes: a vector cannot be assigned from its own range.
    out.vertices.assign(in.vertices.begin(), in.vertices.end());
    out.indices.assign(in.indices.begin(), in.indices.end());
    out.closed = in.closed;
    out.posed = in.posed;
    // Whether a vertex already ends a triangle; kept between calls (meshes made every frame).
    static thread_local std::vector<std::uint8_t> taken;
    taken.assign(out.vertices.size(), 0);
    for (size_t i = 0; i + 2 < out.indices.size(); i += 3) {
        std::uint32_t a = out.indices[i], b = out.indices[i + 1], c = out.indices[i + 2];
        if (taken[c]) {
            // Turning keeps the winding: with 2 taken, (0, 1, 2) becomes (1, 2, 0), or (2, 0, 1)
            // when 0 is taken too.
            if (!taken[a]) {
                std::uint32_t first = a;
                a = b, b = c, c = first;
            } else if (!taken[b]) {
                std::uint32_t last = c;
                c = b, b = a, a = last;
            } else {
                out.vertices.push_back(out.vertices[c]);
                // Grows with the vertices, so the new index is valid in both.
                taken.push_back(0);
                c = static_cast<std::uint32_t>(out.vertices.size() - 1);
            }
        }
        taken[c] = 1;
        out.indices[i] = a, out.indices[i + 1] = b, out.indices[i + 2] = c;
        const glm::vec3 pa = out.vertices[a].position;
        const glm::vec3 n =
            glm::cross(out.vertices[b].position - pa, out.vertices[c].position - pa);
        const float length = glm::length(n);
        // No later triangle overwrites this normal, since c is now marked taken.
        out.vertices[c].normal = length > 0 ? n / length : glm::vec3(0);
    }
}

}  // namespace inkfront::client
