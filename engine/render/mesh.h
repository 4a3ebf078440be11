/// A triangle mesh: plain data that the client uploads and draws.
///
/// Winding: a triangle's front is the side from which (a, b, c) run clockwise when x points
/// right, y up and z away from the viewer (the camera's frame); its normal is
/// normalize(Cross(b - a, c - a)), pointing at that viewer.
#pragma once

#include <span>
#include <vector>

#include "engine/math/math.h"

namespace engine {

/// Vertices, triangles and optional per-vertex normals and texture coordinates.
class Mesh {
  public:
    /// An empty mesh.
    Mesh() = default;

    /// Vertex positions in the object's local space.
    const std::vector<Vector3>& vertices() const { return _vertices; }
    /// Replaces the positions. Throws GameError (mesh unchanged) when the triangles refer to a
    /// vertex beyond the new count; normals and uv of another length are dropped.
    void vertices(std::vector<Vector3> value);
    /// Number of vertices.
    int vertexCount() const { return static_cast<int>(_vertices.size()); }

    /// Vertex indices, three per triangle.
    const std::vector<int>& triangles() const { return _triangles; }
    /// Replaces the triangles. Throws GameError (mesh unchanged) unless the count is a multiple
    /// of 3 and every index names a vertex.
    void triangles(std::vector<int> value);

    /// One normal per vertex, or none.
    const std::vector<Vector3>& normals() const { return _normals; }
    /// Throws GameError unless empty or one per vertex.
    void normals(std::vector<Vector3> value);
    /// One texture coordinate per vertex, or none.
    const std::vector<Vector2>& uv() const { return _uv; }
    /// Throws GameError unless empty or one per vertex.
    void uv(std::vector<Vector2> value);

    /// Vertex normals from the triangles: the area-weighted sum of the faces' normals at each
    /// vertex, normalised. A vertex that no triangle uses (or only degenerate ones) gets zero.
    void RecalculateNormals();
    /// Removes every vertex, triangle, normal and texture coordinate.
    void Clear();
    /// Replaces vertices, triangles and normals (empty or one per vertex) at once and drops the
    /// texture coordinates, copying into the mesh's own storage, so that a mesh rebuilt often
    /// allocates only when it grows. Throws GameError (mesh unchanged) as the setters do.
    void Assign(std::span<const Vector3> vertices, std::span<const int> triangles,
                std::span<const Vector3> normals);

    /// Counts changes, so that the client knows when to upload the mesh again.
    unsigned revision() const { return _revision; }

  private:
    std::vector<Vector3> _vertices;
    std::vector<int> _triangles;
    std::vector<Vector3> _normals;
    std::vector<Vector2> _uv;
    unsigned _revision = 0;
};

}  // namespace engine
