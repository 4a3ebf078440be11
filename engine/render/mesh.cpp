/*
 * Keeps a triangle mesh consistent while its arrays are replaced: indices name existing vertices,
 * and normals and texture coordinates are empty or one per vertex. The replacing methods check
 * before they assign, so a refused call changes nothing, and each success raises the revision.
 * Triangles are checked against the current vertices, so set the vertices first or give both to
 * Assign.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <cmath>

#include "engine/core/errors.h"
#include "engine/core/grow_assign.h"

namespace engine {

void Mesh::vertices(std::vector<Vector3> value) {
    const int count = static_cast<int>(value.size());
    // Only the upper bound needs a test, as triangles() and Assign() refuse negative indices. With
    // a triangle (0, 1, 2), two vertices are refused because 2 >= 2; clear the triangles before
    // shrinking that far.
    if (std::any_of(_triangles.begin(), _triangles.end(), [&](int i) { return i >= count; }))
        throw GameError("mesh triangles refer to vertices beyond the new vertex count");
    _vertices = std::move(value);
    // Normals of matching length stay as they are, so after moving vertices call
    // RecalculateNormals() if they should follow the new shape.
    if (_normals.size() != _vertices.size()) _normals.clear();
    if (_uv.size() != _vertices.size()) _uv.clear();
    ++_revision;
}

void Mesh::triangles(std::vector<int> value) {
    if (value.size() % 3 != 0) throw GameError("mesh triangles need three indices each");
    const int count = vertexCount();
    if (std::any_of(value.begin(), value.end(), [&](int i) { return i < 0 || i >= count; }))
        throw GameError("mesh triangle index out of range");
    _triangles = std::move(value);
    ++_revision;
}

void Mesh::normals(std::vector<Vector3> value) {
    if (!value.empty() && value.size() != _vertices.size())
        throw GameError("mesh needs one normal per vertex");
    _normals = std::move(value);
    ++_revision;
}

void Mesh::uv(std::vector<Vector2> value) {
    if (!value.empty() && value.size() != _vertices.size())
        throw GameError("mesh needs one texture coordinate per vertex");
    _uv = std::move(value);
    ++_revision;
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> sums(_vertices.size(), Vector3::zero());
    for (size_t t = 0; t + 2 < _triangles.size(); t += 3) {
        const int a = _triangles[t], b = _triangles[t + 1], c = _triangles[t + 2];
        // The cross product's length is twice the face's area: larger faces weigh more.
        const Vector3 face =
            Vector3::Cross(_vertices[b] - _vertices[a], _vertices[c] - _vertices[a]);
        sums[a] += face;
        sums[b] += face;
        sums[c] += face;
    }
    // Not Vector3::normalized(): its epsilon would zero the normals of a finely cut mesh.
    for (auto& n : sums) {
        const float m = n.magnitude();
        // A zero sum has no direction, and dividing by its length would give NaN.
        n = m > 0 ? n / m : Vector3::zero();
    }
    _normals = std::move(sums);
    ++_revision;
}

void Mesh::Assign(std::span<const Vector3> vertices, std::span<const int> triangles,
                  std::span<const Vector3> normals) {
    if (triangles.size() % 3 != 0) throw GameError("mesh triangles need three indices each");
    const int count = static_cast<int>(vertices.size());
    if (std::any_of(triangles.begin(), triangles.end(), [&](int i) { return i < 0 || i >= count; }))
        throw GameError("mesh triangle index out of range");
    if (!normals.empty() && normals.size() != vertices.size())
        throw GameError("mesh needs one normal per vertex");
    GrowAssign(_vertices, vertices);
    GrowAssign(_triangles, triangles);
    GrowAssign(_normals, normals);
    // The old texture coordinates belong to the replaced vertices, and the caller passes no new
    // ones.
    _uv.clear();
    ++_revision;
}

void Mesh::Clear() {
    _vertices.clear();
    _triangles.clear();
    _normals.clear();
    _uv.clear();
    ++_revision;
}

}  // namespace engine
