#include "game/drawing/mesh_generator.h"

#include "engine/core/registry.h"
#include "engine/core/settings.h"

namespace HC {

INKFRONT_REGISTER_COMPONENT(MeshGenerator);

void MeshGenerator::Configure(engine::Settings& settings) {
    _grass = settings.Object("grass");
    _grassHeight = settings.Float("grassHeight", _grassHeight);
    _grassCollider = settings.Object("grassCollider");
}

void MeshGenerator::GenerateMesh(const NodeMap& map, float squareSize) {
    _outlineIndices.clear();
    _outlineStarts.clear();
    _checkedVertices.clear();
    _squareGrid.Build(map, squareSize, IsoLevel);
    _verticeList.clear();
    _triangleList.clear();
    for (int x = 0; x < _squareGrid.squareCountX(); ++x)
        for (int y = 0; y < _squareGrid.squareCountY(); ++y)
            TriangulateSquare(_squareGrid.squares(x, y));
    BuildTriangleDictionary();
    CreateGrassMesh();
}

// Each case lists the cell's points around its solid part, starting where the fan starts.
void MeshGenerator::TriangulateSquare(const Square& square) {
    Node* TL = square.topLeft();
    Node* TR = square.topRight();
    Node* BR = square.bottomRight();
    Node* BL = square.bottomLeft();
    Node* cT = square.centreTop();
    Node* cR = square.centreRight();
    Node* cB = square.centreBottom();
    Node* cL = square.centreLeft();
    auto mesh = [this](std::initializer_list<Node*> points) {
        MeshFromPoints(points.begin(), static_cast<int>(points.size()));
    };
    switch (square.configuration()) {
        case 0: break;
        case 1: mesh({cB, BL, cL}); break;
        case 2: mesh({cR, BR, cB}); break;
        case 3: mesh({cR, BR, BL, cL}); break;
        case 4: mesh({cT, TR, cR}); break;
        case 5: mesh({cT, TR, cR, cB, BL, cL}); break;
        case 6: mesh({cT, TR, BR, cB}); break;
        case 7: mesh({cT, TR, BR, BL, cL}); break;
        case 8: mesh({TL, cT, cL}); break;
        case 9: mesh({TL, cT, cB, BL}); break;
        case 10: mesh({TL, cT, cR, BR, cB, cL}); break;
        case 11: mesh({TL, cT, cR, BR, BL}); break;
        case 12: mesh({TL, TR, cR, cL}); break;
        case 13: mesh({TL, TR, cR, cB, BL}); break;
        case 14: mesh({TL, TR, BR, cB, cL}); break;
        case 15:
            mesh({TL, TR, BR, BL});
            // Corners of a full cell lie inside the solid part: no outline passes through them.
            _checkedVertices[static_cast<size_t>(TL->vertexIndex())] = 1;
            _checkedVertices[static_cast<size_t>(TR->vertexIndex())] = 1;
            _checkedVertices[static_cast<size_t>(BR->vertexIndex())] = 1;
            _checkedVertices[static_cast<size_t>(BL->vertexIndex())] = 1;
            break;
    }
}

void MeshGenerator::MeshFromPoints(Node* const* points, int count) {
    AssignVertcis(points, count);
    for (int i = 2; i < count; ++i) CreateTriangle(points[0], points[i - 1], points[i]);
}

void MeshGenerator::AssignVertcis(Node* const* points, int count) {
    for (int i = 0; i < count; ++i) {
        if (points[i]->vertexIndex() != -1) continue;
        points[i]->vertexIndex(static_cast<int>(_verticeList.size()));
        _verticeList.push_back(points[i]->position());
        _checkedVertices.push_back(0);
    }
}

void MeshGenerator::CreateTriangle(const Node* a, const Node* b, const Node* c) {
    _triangleList.push_back(a->vertexIndex());
    _triangleList.push_back(b->vertexIndex());
    _triangleList.push_back(c->vertexIndex());
}

void MeshGenerator::BuildTriangleDictionary() {
    const size_t vertexCount = _verticeList.size();
    _dicStarts.assign(vertexCount + 1, 0);
    for (int v : _triangleList)
        if (!_checkedVertices[static_cast<size_t>(v)]) ++_dicStarts[static_cast<size_t>(v) + 1];
    for (size_t v = 0; v < vertexCount; ++v) _dicStarts[v + 1] += _dicStarts[v];
    _dicTriangles.resize(static_cast<size_t>(_dicStarts[vertexCount]));
    // Fill in triangle order (the order of registration), advancing each vertex's start; the
    // starts then hold the ends and are shifted back.
    const int triangleCount = static_cast<int>(_triangleList.size() / 3);
    for (int t = 0; t < triangleCount; ++t)
        for (int j = 0; j < 3; ++j) {
            size_t v = static_cast<size_t>(_triangleList[static_cast<size_t>(3 * t + j)]);
            if (!_checkedVertices[v]) _dicTriangles[static_cast<size_t>(_dicStarts[v]++)] = t;
        }
    for (size_t v = vertexCount; v > 0; --v) _dicStarts[v] = _dicStarts[v - 1];
    _dicStarts[0] = 0;
}

void MeshGenerator::CalculateMeshOutlines() {
    const int vertexCount = static_cast<int>(_verticeList.size());
    for (int v = 0; v < vertexCount; ++v) {
        if (_checkedVertices[static_cast<size_t>(v)]) continue;
        int next = GetConnectedOutlineVertex(v);
        if (next == -1) continue;
        _checkedVertices[static_cast<size_t>(v)] = 1;
        _outlineStarts.push_back(static_cast<int>(_outlineIndices.size()));
        _outlineIndices.push_back(v);
        FollowOutline(next, outlineCount() - 1);
        _outlineIndices.push_back(v);
    }
}

void MeshGenerator::FollowOutline(int vertexIndex, int outlineIndex) {
    // Outlines are built one at a time, so outline `outlineIndex` is the last one.
    (void)outlineIndex;
    for (int v = vertexIndex; v != -1; v = GetConnectedOutlineVertex(v)) {
        _outlineIndices.push_back(v);
        _checkedVertices[static_cast<size_t>(v)] = 1;
    }
}

int MeshGenerator::GetConnectedOutlineVertex(int vertexIndex) const {
    const size_t v = static_cast<size_t>(vertexIndex);
    for (int k = _dicStarts[v]; k < _dicStarts[v + 1]; ++k) {
        Triangle triangle = TriangleAt(_dicTriangles[static_cast<size_t>(k)]);
        for (int j = 0; j < 3; ++j) {
            int b = triangle[j];
            if (b == vertexIndex || _checkedVertices[static_cast<size_t>(b)]) continue;
            if (IsOutlineEdge(vertexIndex, b)) return b;
        }
    }
    return -1;
}

bool MeshGenerator::IsOutlineEdge(int vertexA, int vertexB) const {
    const size_t a = static_cast<size_t>(vertexA);
    int shared = 0;
    for (int k = _dicStarts[a]; k < _dicStarts[a + 1]; ++k)
        if (TriangleAt(_dicTriangles[static_cast<size_t>(k)]).Contains(vertexB) && ++shared > 1)
            return false;
    return shared == 1;
}

void MeshGenerator::CreateGrassMesh() {
    CalculateMeshOutlines();
    _grassVertices.clear();
    _grassTriangles.clear();
    _pathPoints.clear();
    _pathStarts.clear();
    const engine::Vector3 depth = engine::Vector3::forward() * _grassHeight;
    for (int i = 0; i < outlineCount(); ++i) {
        std::span<const int> o = outline(i);
        _pathStarts.push_back(static_cast<int>(_pathPoints.size()));
        for (size_t k = 0; k + 1 < o.size(); ++k) {
            const engine::Vector3 a = _verticeList[static_cast<size_t>(o[k])];
            const engine::Vector3 b = _verticeList[static_cast<size_t>(o[k + 1])];
            const int q = static_cast<int>(_grassVertices.size());
            _grassVertices.push_back(a);
            _grassVertices.push_back(b);
            _grassVertices.push_back(a + depth);
            _grassVertices.push_back(b + depth);
            for (int index : {q, q + 2, q + 3, q + 3, q + 1, q}) _grassTriangles.push_back(index);
            _pathPoints.push_back(engine::Vector2(a.x, a.y));
        }
    }
}

}  // namespace HC
