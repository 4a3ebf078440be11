/// Builds a drawable region's shape from its node values with marching squares: the flat
/// surface mesh, the outlines of the solid part, the wall along them (the "grass" mesh) and the
/// paths of the polygon collider, one per outline.
///
/// The surface goes to the MeshFilter of the region's own object, the wall to the MeshFilter of
/// the "grass" object and the paths to the PolygonCollider2D of the "grassCollider" object (it
/// stands on the DrawLineArea layer); each is optional, so that the shape alone can be built.
///
/// A build gives the same vertices, triangles, outlines and paths in the same order as a build
/// from scratch. Work is saved where that cannot change them: the cells left of the first map
/// column that differs from the last build are kept as they were (cells are walked column by
/// column, so everything they made comes first), and a map equal to the last one keeps the whole
/// build and leaves the meshes and paths as they are. The buffers of one build are reused by the
/// next, the meshes' and the collider's included: a rebuild allocates only when the shape grew.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/math.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/render/mesh_filter.h"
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

    /// Rebuilds the shape from `map` with node spacing `squareSize`.
    void GenerateMesh(const NodeMap& map, float squareSize);

    // --- the last build ----------------------------------------------------------------
    const SquareGrid& squareGrid() const { return _squareGrid; }
    /// The collider that gets the paths; null when the region has none.
    engine::PolygonCollider2D* grassCollider() const { return _grassCollider; }
    /// Surface vertices in the region object's local plane (z = 0).
    std::span<const engine::Vector3> verticeList() const {
        return {_verticeList.data(), _vertexCount};
    }
    /// Surface triangles, three vertex indices each.
    std::span<const int> triangleList() const {
        return {_triangleList.data(), _triangleIndexCount};
    }
    int outlineCount() const { return static_cast<int>(_outlineStarts.size()); }
    /// Outline i as vertex indices; its first index is repeated at its end.
    std::span<const int> outline(int i) const;
    std::span<const engine::Vector3> grassVertices() const {
        return {_grassVertices.data(), _grassVertexCount};
    }
    std::span<const int> grassTriangles() const {
        return {_grassTriangles.data(), _grassVertexCount / 4 * 6};
    }
    int pathCount() const { return outlineCount(); }
    /// Collider path i: outline i's points without the closing repeat.
    std::span<const engine::Vector2> path(int i) const;
    float grassHeight() const { return _grassHeight; }
    /// A new depth rebuilds the wall at the next build.
    void grassHeight(float value);

  private:
    /// A flag of a vertex. A bool in a struct rather than a byte, so that writing flags does not
    /// make the compiler assume every other buffer changed.
    struct Check {
        bool value;
    };
    /// Raw views of the surface buffers, kept in locals during the walk over the cells.
    struct SurfaceWriter {
        engine::Vector3* vertices;
        int* triangles;
        Check* fullCellCorners;
        int* openTriangles;
        size_t vertexCount;
        size_t triangleIndexCount;
        size_t openTriangleCount;
    };
    /// The most triangles one vertex can be in: a corner node is the first point of the fan of
    /// at most one of its four cells (as top left, up to 4 triangles) and another point of the
    /// other three (2 each); an edge point belongs to two cells (at most 4 + 2).
    static constexpr int MaxTrianglesPerVertex = 10;

    /// The first cell column whose triangulation can differ from the last build's; the number
    /// of cell columns when nothing can.
    int FirstChangedSquareColumn(const NodeMap& map, float squareSize) const;
    /// Keeps the cells left of `column` and clears what the others made.
    void RestartAt(int column, const NodeMap& map, float squareSize);
    void SizeBuffers(const NodeMap& map);

    static void TriangulateSquare(const Square& square, uint16_t& configuration,
                                  SurfaceWriter& out);
    template <size_t N>
    static void MeshFromPoints(Node* const (&points)[N], int (&indices)[N], SurfaceWriter& out);
    template <size_t N>
    static void AssignVertcis(Node* const (&points)[N], SurfaceWriter& out);
    static void CreateTriangle(int a, int b, int c, SurfaceWriter& out);
    /// For each vertex index, the triangles that use it, in the order they were made. Only
    /// vertices that are no full cell's corner can start or continue an outline, and every
    /// triangle that holds one comes from a cell that is not full, so only those are indexed.
    void BuildTriangleDictionary();
    void AddTriangleToDictionary(int vertexIndexKey, int triangle);
    void CalculateMeshOutlines();
    void FollowOutline(int vertexIndex, int outlineIndex);
    int GetConnectedOutlineVertex(int vertexIndex) const;
    bool IsOutlineEdge(int vertexA, int vertexB) const;
    void CreateGrassMesh();
    /// Gives the last build to the mesh filters and the collider.
    void ApplyToScene();
    /// The surface is flat and wound toward the camera: a vertex's normal is −z when one of its
    /// triangles has an area, zero otherwise, as recalculating them from the triangles gives.
    /// Into `normals`, one per vertex.
    void SurfaceNormals(std::vector<engine::Vector3>& normals) const;
    /// Each wall quad is flat: its four vertices take its face's normal (zero for an edge of no
    /// length). Into `normals`, one per vertex.
    void GrassNormals(std::vector<engine::Vector3>& normals) const;
    static void SetMesh(engine::MeshFilter* filter, std::span<const engine::Vector3> vertices,
                        std::span<const int> triangles, std::span<const engine::Vector3> normals);

    bool checked(int vertex) const { return _checkedVertices[static_cast<size_t>(vertex)].value; }
    void check(int vertex) { _checkedVertices[static_cast<size_t>(vertex)].value = true; }
    Triangle TriangleAt(int triangle) const {
        const int* t = _triangleList.data() + 3 * static_cast<size_t>(triangle);
        return Triangle(t[0], t[1], t[2]);
    }
    std::span<const int> trianglesOf(int vertex) const {
        return {_dicSlots.data() + static_cast<size_t>(vertex) * MaxTrianglesPerVertex,
                _dicCounts[static_cast<size_t>(vertex)]};
    }

    engine::MeshFilter* _grass = nullptr;
    float _grassHeight = 0.0f;
    engine::PolygonCollider2D* _grassCollider = nullptr;

    SquareGrid _squareGrid;
    // The last build's input, to find what a new map changed.
    bool _hasBuild = false;
    NodeMap _builtMap;
    float _builtSquareSize = 0.0f;

    // Surface buffers, sized for the most a grid can hold (three points per node, four
    // triangles per cell) and filled up to their counts.
    std::vector<engine::Vector3> _verticeList;
    size_t _vertexCount = 0;
    std::vector<int> _triangleList;
    size_t _triangleIndexCount = 0;
    std::vector<Check> _fullCellCorners;  // by vertex: a corner of a full cell
    std::vector<Check> _checkedVertices;  // by vertex: full-cell corners, then outline vertices
    std::vector<int> _openTriangles;      // triangles of cells that are not full, in order
    size_t _openTriangleCount = 0;
    std::vector<uint16_t> _configurations;  // by cell, x outer
    // Where each cell column started in the buffers above.
    std::vector<size_t> _columnVertexStart;
    std::vector<size_t> _columnTriangleStart;
    std::vector<size_t> _columnOpenStart;

    // _triangleDic: vertex v's triangles are _dicSlots[v × MaxTrianglesPerVertex …], _dicCounts[v]
    // of them.
    std::vector<uint16_t> _dicCounts;
    std::vector<int> _dicSlots;
    // _outlineList, flattened: outline i starts at _outlineIndices[_outlineStarts[i]].
    std::vector<int> _outlineIndices;
    std::vector<int> _outlineStarts;
    std::vector<engine::Vector3> _grassVertices;
    std::vector<int> _grassTriangles;
    size_t _grassVertexCount = 0;
    std::vector<engine::Vector3> _normals;     // of the mesh being handed over
    std::vector<engine::Vector2> _pathPoints;  // path i starts at _outlineStarts[i] − i
};

}  // namespace HC
