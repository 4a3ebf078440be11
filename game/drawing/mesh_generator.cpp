/*
 * Turns a grid of node values into a triangulated surface, then derives the outlines, the wall and
 * the collider paths from that surface. GenerateMesh drives it all: it finds the first cell column
 * that changed, cuts the buffers back to it and triangulates from there on. The later stages run
 * over the whole surface again, each reading what the one before left in the members: triangles by
 * vertex, outlines, wall and path points, then the scene. Shared vertex indices tie the stages
 * together, since an edge is on an outline when just one triangle holds both its indices.
 */
#include "game/drawing/mesh_generator.h"

#include <algorithm>
#include <cstring>

#include "engine/core/errors.h"
#include "engine/core/registry.h"
#include "engine/core/settings.h"

namespace HC {

INKFRONT_REGISTER_COMPONENT(MeshGenerator);

void MeshGenerator::Configure(engine::Settings& settings) {
    _grass = settings.Ref<engine::MeshFilter>("grass");
    _grassHeight = settings.Float("grassHeight", _grassHeight);
    _grassCollider = settings.Ref<engine::PolygonCollider2D>("grassCollider");
}

// Forgetting the build makes the next GenerateMesh start at column 0 even for an equal map; with
// the flag left set, its early return would keep the wall at the old depth.
void MeshGenerator::grassHeight(float value) {
    _grassHeight = value;
    _hasBuild = false;
}

// An index out of range, negative ones included, throws from at(). An outline ends where the next
// one starts, and the last ends with the index buffer.
std::span<const int> MeshGenerator::outline(int i) const {
    const size_t k = static_cast<size_t>(i);
    const size_t begin = static_cast<size_t>(_outlineStarts.at(k));
    const size_t end = k + 1 < _outlineStarts.size() ? static_cast<size_t>(_outlineStarts[k + 1])
                                                     : _outlineIndices.size();
    return {_outlineIndices.data() + begin, end - begin};
}

// Each earlier outline has one closing repeat that the path points leave out, so the start moves
// back by i. With outlines of 5 and 4 indices starting at 0 and 5, path 1 starts at point 5 − 1 =
// 4 and has 3 points.
std::span<const engine::Vector2> MeshGenerator::path(int i) const {
    const size_t length = outline(i).size() - 1;
    const size_t begin = static_cast<size_t>(_outlineStarts[static_cast<size_t>(i)] - i);
    return {_pathPoints.data() + begin, length};
}

// --- building ----------------------------------------------------------------------------

void MeshGenerator::GenerateMesh(const NodeMap& map, float squareSize) {
    // Cells lie between nodes, so a 6 × 4 map has 5 columns of 3 cells. A map less than two nodes
    // wide or high has none.
    const int columns = map.width() > 1 && map.height() > 1 ? map.width() - 1 : 0;
    const int rows = columns > 0 ? map.height() - 1 : 0;
    const int firstColumn = FirstChangedSquareColumn(map, squareSize);
    if (_hasBuild && firstColumn == columns) return;  // the same map: the same shape

    RestartAt(firstColumn, map, squareSize);
    // Taken only after RestartAt, which may move the buffers by resizing them and sets the counts
    // that writing resumes from.
    SurfaceWriter out{_verticeList.data(),   _triangleList.data(), _fullCellCorners.data(),
                      _openTriangles.data(), _vertexCount,         _triangleIndexCount,
                      _openTriangleCount};
    for (int x = firstColumn; x < columns; ++x) {
        const size_t c = static_cast<size_t>(x);
        // Noted before the column's first cell writes anything, so that a later build can cut all
        // three buffers back to exactly this point.
        _columnVertexStart[c] = out.vertexCount;
        _columnTriangleStart[c] = out.triangleIndexCount;
        _columnOpenStart[c] = out.openTriangleCount;
        // Cells step up the column by adding y to these pointers, which needs the nodes of one
        // column to lie next to each other in order of y.
        ControlNode* left = &_squareGrid.node(x, 0);
        ControlNode* right = &_squareGrid.node(x + 1, 0);
        uint16_t* configurations = _configurations.data() + c * static_cast<size_t>(rows);
        for (int y = 0; y < rows; ++y)
            TriangulateSquare(Square(left + y + 1, right + y + 1, right + y, left + y),
                              configurations[y], out);
    }
    // The walk advanced only the writer's counts; the stages below read the members.
    _vertexCount = out.vertexCount;
    _triangleIndexCount = out.triangleIndexCount;
    _openTriangleCount = out.openTriangleCount;
    _builtMap = map;
    _builtSquareSize = squareSize;
    _hasBuild = true;
    // The order matters: the outlines inside CreateGrassMesh are found through the dictionary, and
    // the scene takes the finished buffers.
    BuildTriangleDictionary();
    CreateGrassMesh();
    ApplyToScene();
}

// A changed node column also affects the cells on its left. In a map 6 nodes wide, a first
// difference in node column 3 gives cell column 2, and one in node column 5 gives 4; only when no
// column differs is the result 5, the number of cell columns.
int MeshGenerator::FirstChangedSquareColumn(const NodeMap& map, float squareSize) const {
    const int columns = map.width() > 1 && map.height() > 1 ? map.width() - 1 : 0;
    // Spacing is compared by its bytes too, so 0.0 and −0.0 count as different. A new size or
    // spacing moves or renumbers nodes, which leaves no cell to keep.
    if (!_hasBuild || map.width() != _builtMap.width() || map.height() != _builtMap.height() ||
        std::memcmp(&squareSize, &_builtSquareSize, sizeof squareSize) != 0)
        return 0;
    if (columns == 0) return 0;
    // Bit for bit: the build is a function of the bits of the values.
    const size_t bytes = static_cast<size_t>(map.height()) * sizeof(float);
    for (int x = 0; x < map.width(); ++x)
        if (std::memcmp(map.column(x), _builtMap.column(x), bytes) != 0)
            // Cells left of node column x use it only through the crossings of column x − 1.
            return x > 0 ? x - 1 : 0;
    return columns;
}

// Buffers only grow, and growing keeps their contents. A 3 × 3 map needs 27 vertex slots, 270
// dictionary slots and, for its 4 cells, 48 triangle indices. Nodes, cells and columns are tested
// apart because one can grow without the others: 4 × 4 and 2 × 8 maps both have 16 nodes, but 9
// and 7 cells.
void MeshGenerator::SizeBuffers(const NodeMap& map) {
    const size_t nodes = static_cast<size_t>(map.width()) * static_cast<size_t>(map.height());
    const size_t columns = map.width() > 1 ? static_cast<size_t>(map.width() - 1) : 0;
    const size_t cells = columns * (map.height() > 1 ? static_cast<size_t>(map.height() - 1) : 0);
    if (_verticeList.size() < 3 * nodes) {
        _verticeList.resize(3 * nodes);
        _fullCellCorners.resize(3 * nodes);
        _checkedVertices.resize(3 * nodes);
        _dicCounts.resize(3 * nodes);
        _dicSlots.resize(3 * nodes * MaxTrianglesPerVertex);
    }
    if (_triangleList.size() < 12 * cells) {
        _triangleList.resize(12 * cells);
        _openTriangles.resize(4 * cells);
    }
    if (_configurations.size() < cells) _configurations.resize(cells);
    if (_columnVertexStart.size() < columns) {
        _columnVertexStart.resize(columns);
        _columnTriangleStart.resize(columns);
        _columnOpenStart.resize(columns);
    }
}

void MeshGenerator::RestartAt(int column, const NodeMap& map, float squareSize) {
    SizeBuffers(map);
    // Outlines are never kept in part, because a change on the right can reshape one that begins
    // in the kept cells.
    _outlineIndices.clear();
    _outlineStarts.clear();
    if (column == 0) {
        _squareGrid.Build(map, squareSize, IsoLevel);
        _vertexCount = 0;
        _triangleIndexCount = 0;
        _openTriangleCount = 0;
        return;
    }
    const size_t c = static_cast<size_t>(column);
    // Lowering the counts is enough to drop the later columns: their old entries stay in the
    // buffers until they are overwritten.
    _vertexCount = _columnVertexStart[c];
    _triangleIndexCount = _columnTriangleStart[c];
    _openTriangleCount = _columnOpenStart[c];
    _squareGrid.Rebuild(map, squareSize, IsoLevel, column);
    // Node column `column` is shared with the kept cells to its left, and its values did not
    // change. Its vertices all come from those cells: a solid corner is a point of every cell it
    // belongs to, a crossed edge of both cells beside it. What the cells to its right decide is
    // whether a corner is a full cell's corner: only the kept cells' say counts now.
    const int rows = _squareGrid.squareCountY();
    // The configurations of the cell column just left of the restart. It exists because column 0
    // has returned above.
    const uint16_t* leftConfigurations =
        _configurations.data() + (c - 1) * static_cast<size_t>(rows);
    // A column has one node more than it has cells, and node y touches the left cells y − 1 and y.
    // With left configurations 15 and 7 from the bottom up, nodes 0 and 1 are corners of a full
    // cell and node 2 is not.
    for (int y = 0; y <= rows; ++y) {
        const int vertex = _squareGrid.node(column, y).vertexIndex();
        // An empty node is no point of the surface, so it has no vertex and no flag to correct.
        if (vertex == -1) continue;
        const bool full =
            (y < rows && leftConfigurations[y] == 15) || (y > 0 && leftConfigurations[y - 1] == 15);
        _fullCellCorners[static_cast<size_t>(vertex)].value = full;
    }
}

// Each case lists the cell's points around its solid part, starting where the fan starts.
// Inlined into the walk over the cells: most cells of a region are full.
[[gnu::always_inline]] inline void MeshGenerator::TriangulateSquare(const Square& square,
                                                                    uint16_t& configuration,
                                                                    SurfaceWriter& out) {
    const int config = square.configuration();
    // Stored for a later RestartAt, which asks whether the cells left of its column were full.
    configuration = static_cast<uint16_t>(config);
    if (config == 15) {
        int v[4];
        // The vertices have to exist before their flags are raised, because a new vertex starts
        // with a false flag. Later cells that reuse a vertex leave its flag as it is.
        MeshFromPoints(
            {square.topLeft(), square.topRight(), square.bottomRight(), square.bottomLeft()}, v,
            out);
        // Corners of a full cell lie inside the solid part: no outline passes through them.
#pragma GCC unroll 4
        for (int i : v) out.fullCellCorners[i].value = true;
        return;
    }
    if (config == 0) return;
    Node* TL = square.topLeft();
    Node* TR = square.topRight();
    Node* BR = square.bottomRight();
    Node* BL = square.bottomLeft();
    // A crossing has a position only where the two ends of its edge differ in activity. Each case
    // below names only such crossings, and a new case must do the same.
    Node* cT = square.centreTop();
    Node* cR = square.centreRight();
    Node* cB = square.centreBottom();
    Node* cL = square.centreLeft();
    // Triangles are numbered by their place in the index buffer: with 30 indices written, the next
    // one is triangle 10.
    const int firstTriangle = static_cast<int>(out.triangleIndexCount / 3);
    int v3[3], v4[4], v5[5], v6[6];
    // The solid corners add up to the configuration: 8 top left, 4 top right, 2 bottom right, 1
    // bottom left. So 9 is the left half, bounded by the top and bottom crossings. All lists run
    // clockwise, which gives every triangle the same winding.
    switch (config) {
        case 1:
            MeshFromPoints({cB, BL, cL}, v3, out);
            break;
        case 2:
            MeshFromPoints({cR, BR, cB}, v3, out);
            break;
        case 3:
            MeshFromPoints({cR, BR, BL, cL}, v4, out);
            break;
        case 4:
            MeshFromPoints({cT, TR, cR}, v3, out);
            break;
        // Two opposite corners are solid here and in case 10. The cell is filled as one six-point
        // band joining them, not as two separate triangles, so both corners belong to the same
        // solid part.
        case 5:
            MeshFromPoints({cT, TR, cR, cB, BL, cL}, v6, out);
            break;
        case 6:
            MeshFromPoints({cT, TR, BR, cB}, v4, out);
            break;
        case 7:
            MeshFromPoints({cT, TR, BR, BL, cL}, v5, out);
            break;
        case 8:
            MeshFromPoints({TL, cT, cL}, v3, out);
            break;
        case 9:
            MeshFromPoints({TL, cT, cB, BL}, v4, out);
            break;
        case 10:
            MeshFromPoints({TL, cT, cR, BR, cB, cL}, v6, out);
            break;
        case 11:
            MeshFromPoints({TL, cT, cR, BR, BL}, v5, out);
            break;
        case 12:
            MeshFromPoints({TL, TR, cR, cL}, v4, out);
            break;
        case 13:
            MeshFromPoints({TL, TR, cR, cB, BL}, v5, out);
            break;
        case 14:
            MeshFromPoints({TL, TR, BR, cB, cL}, v5, out);
            break;
    }
    // Everything this cell added is recorded as open. A five-point case starting at triangle 10
    // adds 10, 11 and 12, the numbers the outline search and the normals use later.
    const int endTriangle = static_cast<int>(out.triangleIndexCount / 3);
    for (int t = firstTriangle; t < endTriangle; ++t)
        out.openTriangles[out.openTriangleCount++] = t;
}

// Makes a fan around the first point: N points give N − 2 triangles, so four points give 0-1-2 and
// 0-2-3. The points lie in order on the border of a square cell, so their polygon is convex and
// the fan covers it without overlap.
template <size_t N>
[[gnu::always_inline]] inline void MeshGenerator::MeshFromPoints(Node* const (&points)[N],
                                                                 int (&indices)[N],
                                                                 SurfaceWriter& out) {
    AssignVertcis(points, out);
    // Read once: the triangle writes could otherwise be taken to change the nodes' indices.
#pragma GCC unroll 6
    for (size_t i = 0; i < N; ++i) indices[i] = points[i]->vertexIndex();
#pragma GCC unroll 6
    for (size_t i = 2; i < N; ++i) CreateTriangle(indices[0], indices[i - 1], indices[i], out);
}

// Gives a vertex to each point that has none. Neighbouring cells pass the same Node for a shared
// corner or crossing and so get the same index; with duplicate vertices, IsOutlineEdge would take
// every inner border between cells for an outline.
template <size_t N>
[[gnu::always_inline]] inline void MeshGenerator::AssignVertcis(Node* const (&points)[N],
                                                                SurfaceWriter& out) {
#pragma GCC unroll 6
    for (Node* point : points) {
        if (point->vertexIndex() != -1) continue;
        point->vertexIndex(static_cast<int>(out.vertexCount));
        out.vertices[out.vertexCount] = point->position();
        // The slot may still hold a flag from an earlier build, so it is cleared explicitly.
        out.fullCellCorners[out.vertexCount].value = false;
        ++out.vertexCount;
    }
}

[[gnu::always_inline]] inline void MeshGenerator::CreateTriangle(int a, int b, int c,
                                                                 SurfaceWriter& out) {
    // Room is not checked here: SizeBuffers provides 12 indices per cell, enough for the 4
    // triangles of the six-point cases.
    int* triangle = out.triangles + out.triangleIndexCount;
    triangle[0] = a;
    triangle[1] = b;
    triangle[2] = c;
    out.triangleIndexCount += 3;
}

// --- outlines ----------------------------------------------------------------------------

void MeshGenerator::BuildTriangleDictionary() {
    // Resetting the counts is enough, since trianglesOf never reads slots beyond them.
    std::fill_n(_dicCounts.begin(), _vertexCount, uint16_t{0});
    for (size_t k = 0; k < _openTriangleCount; ++k) {
        const int t = _openTriangles[k];
        for (int j = 0; j < 3; ++j) {
            const int v = _triangleList[3 * static_cast<size_t>(t) + static_cast<size_t>(j)];
            if (!_fullCellCorners[static_cast<size_t>(v)].value) AddTriangleToDictionary(v, t);
        }
    }
}

void MeshGenerator::AddTriangleToDictionary(int vertexIndexKey, int triangle) {
    const size_t v = static_cast<size_t>(vertexIndexKey);
    const int count = _dicCounts[v];
    // An eleventh triangle would land in the next vertex's slots: vertex 7 owns slots 70 to 79.
    if (count == MaxTrianglesPerVertex)
        throw engine::GameError("region vertex in too many triangles");
    _dicSlots[v * MaxTrianglesPerVertex + static_cast<size_t>(count)] = triangle;
    _dicCounts[v] = static_cast<uint16_t>(count + 1);
}

// Example: a lone solid node in the middle of a 3 × 3 map gives vertex 1 for the node and 0, 2, 3
// and 4 for the crossings around it. From 0 the walk goes to 2, 4 and 3, so the outline is 0, 2,
// 4, 3, 0. Vertex 1 is then passed over, as each of its edges lies in two triangles.
void MeshGenerator::CalculateMeshOutlines() {
    std::copy_n(_fullCellCorners.begin(), _vertexCount, _checkedVertices.begin());
    const int vertexCount = static_cast<int>(_vertexCount);
    for (int v = 0; v < vertexCount; ++v) {
        if (checked(v)) continue;
        const int next = GetConnectedOutlineVertex(v);
        // This vertex has no outline edge to an unchecked vertex, so no outline starts from it.
        if (next == -1) continue;
        // Marked before the walk starts, so that the walk cannot step back onto its start; the
        // closing repeat is added afterwards.
        check(v);
        _outlineStarts.push_back(static_cast<int>(_outlineIndices.size()));
        _outlineIndices.push_back(v);
        FollowOutline(next, outlineCount() - 1);
        _outlineIndices.push_back(v);
    }
}

void MeshGenerator::FollowOutline(int vertexIndex, int outlineIndex) {
    // Outlines are built one at a time, so outline `outlineIndex` is the last one.
    (void)outlineIndex;
    // Each vertex is marked before the next is sought, so none is visited twice and the loop ends
    // when no unmarked neighbour remains.
    for (int v = vertexIndex; v != -1; v = GetConnectedOutlineVertex(v)) {
        _outlineIndices.push_back(v);
        check(v);
    }
}

// Returns the first match in triangle order, then corner order. That choice fixes the direction of
// an outline, so changing the search order changes the order of outline, wall and path points.
int MeshGenerator::GetConnectedOutlineVertex(int vertexIndex) const {
    for (int t : trianglesOf(vertexIndex)) {
        const Triangle triangle = TriangleAt(t);
        for (int j = 0; j < 3; ++j) {
            const int b = triangle[j];
            // Corners of full cells count as checked from the start and are therefore never
            // returned. The cheap tests come before the one that scans triangles.
            if (b != vertexIndex && !checked(b) && IsOutlineEdge(vertexIndex, b)) return b;
        }
    }
    return -1;
}

// Only vertexA's triangles are searched, so vertexA must be a vertex the dictionary indexes; a
// full cell's corner has no entries there and gives false.
bool MeshGenerator::IsOutlineEdge(int vertexA, int vertexB) const {
    int shared = 0;
    for (int t : trianglesOf(vertexA))
        if (TriangleAt(t).Contains(vertexB) && ++shared > 1) return false;
    return shared == 1;
}

// --- wall and collider paths -------------------------------------------------------------

void MeshGenerator::CreateGrassMesh() {
    CalculateMeshOutlines();
    // An outline of n indices has n − 1 edges. One outline of 5 indices gives 4 edges, and so 16
    // wall vertices, 24 wall indices and 4 path points.
    const size_t edges = _outlineIndices.size() - _outlineStarts.size();
    if (_grassVertices.size() < 4 * edges) {
        _grassVertices.resize(4 * edges);
        _grassTriangles.resize(6 * edges);
        _pathPoints.resize(edges);
    }
    const engine::Vector3 depth = engine::Vector3::forward() * _grassHeight;
    engine::Vector3* wall = _grassVertices.data();
    int* wallTriangles = _grassTriangles.data();
    engine::Vector2* points = _pathPoints.data();
    int q = 0;
    for (int i = 0; i < outlineCount(); ++i) {
        const std::span<const int> o = outline(i);
        // q counts on across outlines because all quads share one vertex buffer. Quads do not
        // share vertices, even at a common corner, so that each can have its own flat normal.
        for (size_t k = 0; k + 1 < o.size(); ++k, q += 4) {
            const engine::Vector3 a = _verticeList[static_cast<size_t>(o[k])];
            const engine::Vector3 b = _verticeList[static_cast<size_t>(o[k + 1])];
            *wall++ = a;
            *wall++ = b;
            *wall++ = a + depth;
            *wall++ = b + depth;
            for (int index : {q, q + 2, q + 3, q + 3, q + 1, q}) *wallTriangles++ = index;
            *points++ = engine::Vector2(a.x, a.y);
        }
    }
    // grassTriangles() derives its length from this count: 16 vertices make 16 / 4 × 6 = 24
    // indices.
    _grassVertexCount = 4 * edges;
}

// --- the scene ---------------------------------------------------------------------------

void MeshGenerator::ApplyToScene() {
    if (auto* surface = GetComponent<engine::MeshFilter>()) {
        // _normals is shared by both meshes, so the surface has to be handed over before
        // GrassNormals refills it.
        SurfaceNormals(_normals);
        SetMesh(surface, verticeList(), triangleList(), _normals);
    }
    if (_grass) {
        GrassNormals(_normals);
        SetMesh(_grass, grassVertices(), grassTriangles(), _normals);
    }
    if (!_grassCollider) return;
    // The number of paths is set first, so that each index passed to SetPath is within it.
    _grassCollider->pathCount(pathCount());
    for (int i = 0; i < pathCount(); ++i) _grassCollider->SetPath(i, path(i));
}

void MeshGenerator::SurfaceNormals(std::vector<engine::Vector3>& normals) const {
    const engine::Vector3 facing = engine::Vector3::back();
    normals.assign(_vertexCount, engine::Vector3::zero());
    // A full cell's triangles all have an area; only the other cells' can be degenerate.
    for (size_t v = 0; v < _vertexCount; ++v)
        if (_fullCellCorners[v].value) normals[v] = facing;
    for (size_t k = 0; k < _openTriangleCount; ++k) {
        const int* t = _triangleList.data() + 3 * static_cast<size_t>(_openTriangles[k]);
        const engine::Vector3 a = _verticeList[static_cast<size_t>(t[0])];
        const engine::Vector3 b = _verticeList[static_cast<size_t>(t[1])];
        const engine::Vector3 c = _verticeList[static_cast<size_t>(t[2])];
        // A node exactly at the iso level puts the crossing toward an empty neighbour on the node
        // itself, which can leave a triangle without area. Such a triangle sets no normal, but
        // another one at the same vertex still can. The surface lies in the z = 0 plane, so z
        // alone tells the area.
        if (engine::Vector3::Cross(b - a, c - a).z == 0.0f) continue;
        for (int j = 0; j < 3; ++j) normals[static_cast<size_t>(t[j])] = facing;
    }
}

// The two differences are the depth and the edge plus the depth, so their cross product is at
// right angles to the wall. For an edge (1, 0, 0) and height 2 it is (0, 2, 0), giving the normal
// (0, 1, 0). With height 0 the product is zero, and the normal stays zero instead of being divided
// by no length.
void MeshGenerator::GrassNormals(std::vector<engine::Vector3>& normals) const {
    normals.resize(_grassVertexCount);
    for (size_t q = 0; q < _grassVertexCount; q += 4) {
        const engine::Vector3 a = _grassVertices[q], b = _grassVertices[q + 1];
        const engine::Vector3 face =
            engine::Vector3::Cross(_grassVertices[q + 2] - a, _grassVertices[q + 3] - a);
        const float length = face.magnitude();
        const engine::Vector3 n = length > 0 && b != a ? face / length : engine::Vector3::zero();
        for (size_t k = 0; k < 4; ++k) normals[q + k] = n;
    }
}

void MeshGenerator::SetMesh(engine::MeshFilter* filter, std::span<const engine::Vector3> vertices,
                            std::span<const int> triangles,
                            std::span<const engine::Vector3> normals) {
    // A mesh is created only if the filter has none; later builds refill the same object, so
    // others holding it see the new shape.
    if (!filter->mesh()) filter->mesh(std::make_shared<engine::Mesh>());
    filter->mesh()->Assign(vertices, triangles, normals);
}

}  // namespace HC
