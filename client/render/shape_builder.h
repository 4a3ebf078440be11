/// Low-poly primitives appended into a MeshData: the bricks the client's models are made of.
/// Each primitive is a unit shape placed by a matrix (see each function for its unit form).
#pragma once

#include <glm/glm.hpp>

#include "client/render/mesh_data.h"

namespace inkfront::client {

/// How a primitive is coloured: a fixed colour, the instance's colour, or a blend.
struct Paint {
    glm::vec3 rgb{1, 1, 1};
    /// 0 = always `rgb`, 1 = always the instance colour.
    float weight = 0;

    static constexpr Paint Fixed(glm::vec3 rgb) { return {rgb, 0}; }
    /// The instance's colour (army colour, Look colour).
    static constexpr Paint Instance() { return {{1, 1, 1}, 1}; }
    /// `rgb` tinted part way toward the instance colour.
    static constexpr Paint Tinted(glm::vec3 rgb, float weight) { return {rgb, weight}; }
};

/// Translation * rotation (Euler degrees about z, then x, then y, like the engine) * scale.
glm::mat4 Place(glm::vec3 position, glm::vec3 eulerDegrees = {0, 0, 0},
                glm::vec3 scale = {1, 1, 1});

/// Appends primitives to `out`. The solids (all but Quad and Ring) wind every triangle
/// counter-clockwise seen from outside: a mesh the builder makes of solids only is closed
/// (MeshData::closed), one open primitive makes it open.
class ShapeBuilder {
  public:
    explicit ShapeBuilder(MeshData& out) : _out(out) {
        if (_out.empty()) _out.closed = true;
    }

    /// The cube from -0.5 to 0.5 on every axis.
    void Box(const glm::mat4& place, Paint paint);
    /// Radius 0.5 around the y axis, y from -0.5 to 0.5, with `segments` sides.
    void Cylinder(const glm::mat4& place, Paint paint, int segments = 8);
    /// Base of radius 0.5 at y = -0.5, tip at y = 0.5.
    void Cone(const glm::mat4& place, Paint paint, int segments = 8);
    /// Radius 0.5 around the origin; `rings` bands from pole to pole (y axis).
    void Sphere(const glm::mat4& place, Paint paint, int rings = 4, int segments = 8);
    /// A cylinder of radius 0.5 around the y axis with hemispherical ends, y from -0.5 to 0.5.
    void Capsule(const glm::mat4& place, Paint paint, int segments = 8);
    /// The square from -0.5 to 0.5 in x and y at z = 0.
    void Quad(const glm::mat4& place, Paint paint);
    /// A roof ridge: the box's bottom face, its top edge along z at x = 0.
    void Wedge(const glm::mat4& place, Paint paint);
    /// A ring band around the y axis: outer radius 0.5, inner radius `inner` (0..0.5),
    /// y from -0.5 to 0.5.
    void Ring(const glm::mat4& place, Paint paint, float inner, int segments = 12);

    /// Appends another mesh, placed.
    void Append(const MeshData& mesh, const glm::mat4& place);

  private:
    std::uint32_t Vertex(const glm::mat4& place, glm::vec3 p, Paint paint);
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    /// Turns the triangles from index `first` on to wind counter-clockwise seen from outside
    /// a convex solid around `inside` (a point within it).
    void FaceOutward(size_t first, glm::vec3 inside);
    void QuadIndices(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);

    MeshData& _out;
};

}  // namespace inkfront::client
