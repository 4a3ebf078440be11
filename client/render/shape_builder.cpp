/*
 * Generates low-poly shapes as vertices and triangle indices in one shared MeshData. Each
 * primitive pushes its vertices through Vertex, which places them at once and returns their index
 * in the whole mesh, and joins them through Triangle and QuadIndices. A solid also notes the index
 * count before it starts and ends with FaceOutward, which corrects the winding from that point on,
 * so its own index order need not be consistent. Quad and Ring skip that step and clear `closed`,
 * and nothing here sets it again.
 */
#include "client/render/shape_builder.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <utility>

namespace inkfront::client {

namespace {
constexpr float kPi = 3.14159265f;
}

// The matrices act on a point from the last to the first: scale in the shape's own axes, then z, x
// and y rotation, then translation. Changing the order of the calls would skew or displace every
// model built with it.
glm::mat4 Place(glm::vec3 position, glm::vec3 eulerDegrees, glm::vec3 scale) {
    glm::mat4 m = glm::translate(glm::mat4(1), position);
    m = glm::rotate(m, glm::radians(eulerDegrees.y), {0, 1, 0});
    m = glm::rotate(m, glm::radians(eulerDegrees.x), {1, 0, 0});
    m = glm::rotate(m, glm::radians(eulerDegrees.z), {0, 0, 1});
    return glm::scale(m, scale);
}

// The placement is baked into the position here, so no matrix is kept per primitive. The paint's
// weight travels with the vertex, beside its colour.
std::uint32_t ShapeBuilder::Vertex(const glm::mat4& place, glm::vec3 p, Paint paint) {
    glm::vec4 w = place * glm::vec4(p, 1);
    _out.vertices.push_back({glm::vec3(w), glm::vec4(paint.rgb, 1), paint.weight});
    return static_cast<std::uint32_t>(_out.vertices.size() - 1);
}

void ShapeBuilder::Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    _out.indices.insert(_out.indices.end(), {a, b, c});
}

// Compares each triangle's normal, from the cross product of two edges, with the direction from
// `inside` to its centroid, and swaps two corners when they oppose. Testing placed positions makes
// it hold for mirroring matrices too. `first` must lie on a triangle boundary, and `inside` must
// be behind every face, which is why only convex solids may use it.
void ShapeBuilder::FaceOutward(size_t first, glm::vec3 inside) {
    auto& idx = _out.indices;
    for (size_t i = first; i + 2 < idx.size(); i += 3) {
        const glm::vec3 a = _out.vertices[idx[i]].position;
        const glm::vec3 b = _out.vertices[idx[i + 1]].position;
        const glm::vec3 c = _out.vertices[idx[i + 2]].position;
        if (glm::dot(glm::cross(b - a, c - a), (a + b + c) / 3.0f - inside) < 0)
            std::swap(idx[i + 1], idx[i + 2]);
    }
}

void ShapeBuilder::QuadIndices(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    Triangle(a, b, c);
    Triangle(a, c, d);
}

void ShapeBuilder::Box(const glm::mat4& place, Paint paint) {
    const size_t first = _out.indices.size();
    std::uint32_t v[8];
    // The bits of `i` choose the corner: bit 0 is x, bit 1 is y, bit 2 is z. Corner 5 (binary 101)
    // is thus (0.5, -0.5, 0.5).
    for (int i = 0; i < 8; ++i)
        v[i] = Vertex(
            place, {(i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f}, paint);
    QuadIndices(v[0], v[1], v[3], v[2]);  // -z
    QuadIndices(v[4], v[6], v[7], v[5]);  // +z
    QuadIndices(v[0], v[4], v[5], v[1]);  // -y
    QuadIndices(v[2], v[3], v[7], v[6]);  // +y
    QuadIndices(v[0], v[2], v[6], v[4]);  // -x
    QuadIndices(v[1], v[5], v[7], v[3]);  // +x
    // The matrix's last column is where the unit shape's origin lands, here the centre of the box.
    FaceOutward(first, glm::vec3(place[3]));
}

void ShapeBuilder::Cylinder(const glm::mat4& place, Paint paint, int segments) {
    const size_t first = _out.indices.size();
    std::uint32_t top = Vertex(place, {0, 0.5f, 0}, paint);
    std::uint32_t bottom = Vertex(place, {0, -0.5f, 0}, paint);
    // Rim vertices alternate top and bottom, so side i has its top at ring + 2i and its bottom one
    // after. With 8 segments the solid has 2 + 16 = 18 vertices.
    std::uint32_t ring = static_cast<std::uint32_t>(_out.vertices.size());
    for (int i = 0; i < segments; ++i) {
        float a = 2 * kPi * i / segments;
        float x = 0.5f * std::cos(a), z = 0.5f * std::sin(a);
        Vertex(place, {x, 0.5f, z}, paint);
        Vertex(place, {x, -0.5f, z}, paint);
    }
    for (int i = 0; i < segments; ++i) {
        std::uint32_t t0 = ring + 2 * i, b0 = t0 + 1;
        // The modulo closes the rim: with 8 segments, side 7 joins vertex pair 7 back to pair 0.
        std::uint32_t t1 = ring + 2 * ((i + 1) % segments), b1 = t1 + 1;
        QuadIndices(t0, t1, b1, b0);
        Triangle(top, t1, t0);
        Triangle(bottom, b0, b1);
    }
    FaceOutward(first, glm::vec3(place[3]));
}

void ShapeBuilder::Cone(const glm::mat4& place, Paint paint, int segments) {
    const size_t first = _out.indices.size();
    std::uint32_t tip = Vertex(place, {0, 0.5f, 0}, paint);
    std::uint32_t base = Vertex(place, {0, -0.5f, 0}, paint);
    std::uint32_t ring = static_cast<std::uint32_t>(_out.vertices.size());
    for (int i = 0; i < segments; ++i) {
        float a = 2 * kPi * i / segments;
        Vertex(place, {0.5f * std::cos(a), -0.5f, 0.5f * std::sin(a)}, paint);
    }
    for (int i = 0; i < segments; ++i) {
        std::uint32_t a = ring + i, b = ring + (i + 1) % segments;
        Triangle(tip, b, a);
        Triangle(base, a, b);
    }
    // The origin, halfway up the axis, lies inside the cone, so it serves as the inner point.
    FaceOutward(first, glm::vec3(place[3]));
}

void ShapeBuilder::Sphere(const glm::mat4& place, Paint paint, int rings, int segments) {
    const size_t firstIndex = _out.indices.size();
    std::uint32_t first = static_cast<std::uint32_t>(_out.vertices.size());
    // Rows run from pole to pole inclusive, so there are rings + 1 of them, and each pole row
    // holds `segments` vertices at one spot.
    for (int r = 0; r <= rings; ++r) {
        float polar = kPi * r / rings;
        for (int s = 0; s < segments; ++s) {
            float a = 2 * kPi * s / segments;
            Vertex(place,
                   {0.5f * std::sin(polar) * std::cos(a), 0.5f * std::cos(polar),
                    0.5f * std::sin(polar) * std::sin(a)},
                   paint);
        }
    }
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            std::uint32_t a = first + r * segments + s;
            std::uint32_t b = first + r * segments + (s + 1) % segments;
            std::uint32_t c = b + segments, d = a + segments;
            // At a pole one edge of the quad shrinks to a point, so only the triangle with area is
            // kept: the first is dropped in the top band, the second in the bottom one. With 4
            // rings and 8 segments that leaves 64 - 16 = 48 triangles.
            if (r > 0) Triangle(a, b, c);
            if (r < rings - 1) Triangle(a, c, d);
        }
    FaceOutward(firstIndex, glm::vec3(place[3]));
}

void ShapeBuilder::Capsule(const glm::mat4& place, Paint paint, int segments) {
    // Ends of radius 0.25 scaled back to the unit height: a shape 0.5 wide and 1 tall.
    Cylinder(place * Place({0, 0, 0}, {}, {1, 0.5f, 1}), paint, segments);
    // The cylinder above spans y from -0.25 to 0.25. Each sphere is flattened to half its height
    // and centred on one of its ends, so it reaches 0.25 + 0.25 = 0.5. The inner halves stay in
    // the mesh, hidden inside the cylinder.
    Sphere(place * Place({0, 0.25f, 0}, {}, {1, 0.5f, 1}), paint, 4, segments);
    Sphere(place * Place({0, -0.25f, 0}, {}, {1, 0.5f, 1}), paint, 4, segments);
}

void ShapeBuilder::Quad(const glm::mat4& place, Paint paint) {
    // A flat face has no inside to orient it by: it winds counter-clockwise seen from +z of its
    // own axes.
    _out.closed = false;
    std::uint32_t a = Vertex(place, {-0.5f, -0.5f, 0}, paint);
    std::uint32_t b = Vertex(place, {0.5f, -0.5f, 0}, paint);
    std::uint32_t c = Vertex(place, {0.5f, 0.5f, 0}, paint);
    std::uint32_t d = Vertex(place, {-0.5f, 0.5f, 0}, paint);
    QuadIndices(a, b, c, d);
}

void ShapeBuilder::Wedge(const glm::mat4& place, Paint paint) {
    const size_t first = _out.indices.size();
    std::uint32_t a = Vertex(place, {-0.5f, -0.5f, -0.5f}, paint);
    std::uint32_t b = Vertex(place, {0.5f, -0.5f, -0.5f}, paint);
    std::uint32_t c = Vertex(place, {0.5f, -0.5f, 0.5f}, paint);
    std::uint32_t d = Vertex(place, {-0.5f, -0.5f, 0.5f}, paint);
    std::uint32_t e = Vertex(place, {0, 0.5f, -0.5f}, paint);
    std::uint32_t f = Vertex(place, {0, 0.5f, 0.5f}, paint);
    QuadIndices(a, d, c, b);
    QuadIndices(a, e, f, d);
    QuadIndices(b, c, f, e);
    Triangle(a, b, e);
    Triangle(d, f, c);
    // The inner point goes through the whole matrix, so it stays below the ridge and above the
    // bottom face however the wedge is turned or scaled.
    FaceOutward(first, glm::vec3(place * glm::vec4(0, -0.25f, 0, 1)));
}

void ShapeBuilder::Ring(const glm::mat4& place, Paint paint, float inner, int segments) {
    _out.closed = false;  // its walls are not wound from outside
    std::uint32_t first = static_cast<std::uint32_t>(_out.vertices.size());
    for (int i = 0; i < segments; ++i) {
        float a = 2 * kPi * i / segments;
        float c = std::cos(a), s = std::sin(a);
        // Four vertices per step, in the order the offsets below rely on: +0 outer top, +1 outer
        // bottom, +2 inner top, +3 inner bottom. FaceOutward cannot serve here, because the inner
        // wall faces the axis.
        Vertex(place, {0.5f * c, 0.5f, 0.5f * s}, paint);
        Vertex(place, {0.5f * c, -0.5f, 0.5f * s}, paint);
        Vertex(place, {inner * c, 0.5f, inner * s}, paint);
        Vertex(place, {inner * c, -0.5f, inner * s}, paint);
    }
    for (int i = 0; i < segments; ++i) {
        std::uint32_t o0 = first + 4 * i, o1 = first + 4 * ((i + 1) % segments);
        QuadIndices(o0, o1, o1 + 1, o0 + 1);          // outer wall
        QuadIndices(o0 + 2, o0 + 3, o1 + 3, o1 + 2);  // inner wall
        QuadIndices(o0, o0 + 2, o1 + 2, o1);          // top
        QuadIndices(o0 + 1, o1 + 1, o1 + 3, o0 + 3);  // bottom
    }
}

// Only positions are transformed; colours, weights and winding stay as they come, so a mirroring
// `place` would reverse the winding. `mesh` must not be the builder's own output, which grows
// during the loop.
void ShapeBuilder::Append(const MeshData& mesh, const glm::mat4& place) {
    _out.closed = _out.closed && mesh.closed;
    // Taken before any vertex is added, to shift the indices: with 8 vertices present, source
    // index 3 becomes 11.
    std::uint32_t base = static_cast<std::uint32_t>(_out.vertices.size());
    for (ModelVertex v : mesh.vertices) {
        v.position = glm::vec3(place * glm::vec4(v.position, 1));
        _out.vertices.push_back(v);
    }
    for (auto i : mesh.indices) _out.indices.push_back(base + i);
}

}  // namespace inkfront::client
