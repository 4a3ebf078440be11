/// Builds a drawable region's shape from its node values with marching squares: the flat
/// surface mesh (on the mesh filter of its own object), the outlines of the solid part, the
/// wall along them (the "grass" mesh) and the polygon collider with one path per outline.
///
/// Every build starts from scratch and gives the same vertices, triangles, outlines and paths
/// in the same order for the same values; the buffers of one build are reused by the next, so
/// a rebuild allocates nothing once the region has had its largest shape.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/math.h"
#include "game/drawing/node_map.h"
#include "game/drawing/square_grid.h"
#include "game/drawing/triangle.h"

namespace HC {

class MeshGenerator : public engine::Component {
    INKFRONT_COMPONENT(MeshGenerator)
public:
    /// Node values at or above this are solid.
    static constexpr float IsoLevel = 0.7f;

    /// Settings: "grass" (object with the wall's mesh filter), "grassHeight" (depth of the wall
    /// along +z), "grassCollider" (object with the polygon collider).
    void Configure(engine::Settings& settings) override;

    /// Rebuilds everything from `map` with node spacing `squareSize`.
    void GenerateMesh(const NodeMap& map, float squareSize);

    // --- the last build, in the order it was made ---------------------------------------
    const SquareGrid& squareGrid() const { return _squareGrid; }
    /// Surface vertices in the region object's local plane (z = 0).
    const std::vector<engine::Vector3>& verticeList() const { return _verticeList; }
    /// Surface triangles, three vertex indices each.
    const std::vector<int>& triangleList() const { return _triangleList; }
    int outlineCount() const { return static_cast<int>(_outlineStarts.size()); }
    /// Outline i as vertex indices; its first index is repeated at its end.
    std::span<const int> outline(int i) const { return Slice(_outlineIndices, _outlineStarts, i); }
    const std::vector<engine::Vector3>& grassVertices() const { return _grassVertices; }
    const std::vector<int>& grassTriangles() const { return _grassTriangles; }
    int pathCount() const { return static_cast<int>(_pathStarts.size()); }
    /// Collider path i: outline i's points without the closing repeat.
    std::span<const engine::Vector2> path(int i) const { return Slice(_pathPoints, _pathStarts, i); }
    float grassHeight() const { return _grassHeight; }
    void grassHeight(float value) { _grassHeight = value; }

private:
    void TriangulateSquare(const Square& square);
    void MeshFromPoints(Node* const* points, int count);
    void AssignVertcis(Node* const* points, int count);
    void CreateTriangle(const Node* a, const Node* b, const Node* c);
    /// The map from vertex index to the triangles that use it, in the order they were made. Only
    /// vertices that are still unchecked after the cells are triangulated can start or continue
    /// an outline, so only theirs are indexed.
    void BuildTriangleDictionary();
    void CalculateMeshOutlines();
    void FollowOutline(int vertexIndex, int outlineIndex);
    int GetConnectedOutlineVertex(int vertexIndex) const;
    bool IsOutlineEdge(int vertexA, int vertexB) const;
    void CreateGrassMesh();
    Triangle TriangleAt(int triangle) const {
        const int* t = _triangleList.data() + 3 * triangle;
        return Triangle(t[0], t[1], t[2]);
    }
    template <class T>
    static std::span<const T> Slice(const std::vector<T>& items, const std::vector<int>& starts,
                                    int i) {
        size_t begin = static_cast<size_t>(starts.at(static_cast<size_t>(i)));
        size_t end = static_cast<size_t>(i) + 1 < starts.size()
                         ? static_cast<size_t>(starts[static_cast<size_t>(i) + 1])
                         : items.size();
        return std::span<const T>(items.data() + begin, end - begin);
    }

    engine::SceneObject* _grass = nullptr;
    float _grassHeight = 0.0f;
    engine::SceneObject* _grassCollider = nullptr;

    SquareGrid _squareGrid;
    std::vector<engine::Vector3> _verticeList;
    std::vector<int> _triangleList;
    std::vector<uint8_t> _checkedVertices;  // by vertex index
    // _triangleDic: triangles of vertex v are _dicTriangles[_dicStarts[v] .. _dicStarts[v + 1]).
    std::vector<int> _dicStarts;
    std::vector<int> _dicTriangles;
    // _outlineList, flattened: outline i starts at _outlineIndices[_outlineStarts[i]].
    std::vector<int> _outlineIndices;
    std::vector<int> _outlineStarts;
    std::vector<engine::Vector3> _grassVertices;
    std::vector<int> _grassTriangles;
    std::vector<engine::Vector2> _pathPoints;
    std::vector<int> _pathStarts;
};

}  // namespace HC
