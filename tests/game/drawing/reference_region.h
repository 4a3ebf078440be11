// A plain transcription of the region's cut and marching-squares build, one heap object per
// node, a map for the triangles of each vertex and a set for the checked vertices, written to be
// read beside the design rather than to be fast. The tests hold the real builder to it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "engine/math/math.h"

namespace HC::reference {

using engine::Vector2;
using engine::Vector3;

// A point that can become a vertex. The index −1 means that no cell has used it yet; once set it
// stays, which is how neighbouring cells come to share one vertex.
struct RefNode {
    Vector3 position;
    int vertexIndex = -1;
};

// A grid node that also owns the crossings on its upward and rightward edges. A cell takes its
// left and bottom crossings from its lower left node, its top one from the upper left and its
// right one from the lower right, so each grid edge has a single owner.
struct RefControlNode : RefNode {
    float surface = 0;
    bool active = false;
    std::shared_ptr<RefNode> above, right;
    // Here a is the node's own value, r and u those of its right and upper neighbours, and s the
    // spacing. With a = 0 and u = 1 the upper crossing lies 0.7 × s above the node; with a = 1 and
    // u = 0 it lies 0.3 × s above.
    RefControlNode(Vector3 pos, float a, float r, float u, float s) {
        position = pos;
        surface = a;
        active = a >= 0.7f;
        above = std::make_shared<RefNode>();
        above->position = pos + Vector3::up() * s * Clamp((0.7f - a) / (u - a));
        right = std::make_shared<RefNode>();
        right->position = pos + Vector3::right() * s * Clamp((0.7f - a) / (r - a));
    }
    // Equal neighbours divide by zero: a value below 0.7 gives +infinity, clamped to 1, and one
    // above gives −infinity, clamped to 0. Two values of exactly 0.7 give NaN, which passes both
    // comparisons unchanged, but a crossing is used only between a solid and an empty node, so it
    // never becomes a vertex.
    static float Clamp(float t) { return t < 0 ? 0 : (t > 1 ? 1 : t); }
};

// The corners are vertex indices in winding order. Indexing treats everything except 0 and 1 as
// the third corner.
struct RefTriangle {
    int a, b, c;
    int operator[](int i) const { return i == 0 ? a : (i == 1 ? b : c); }
    bool Contains(int v) const { return v == a || v == b || v == c; }
};

// The lists depend on each other: triangles and outlines index vertices, while grassTriangles
// index grassVertices. Each outline ends with its first index again, and paths[i] holds the same
// loop without that repeat.
struct RefBuild {
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    std::vector<std::vector<int>> outlines;
    std::vector<Vector3> grassVertices;
    std::vector<int> grassTriangles;
    std::vector<std::vector<Vector2>> paths;
};

/// map[x][y]
inline RefBuild Build(const std::vector<std::vector<float>>& map, float s, float grassHeight) {
    RefBuild out;
    std::map<int, std::vector<RefTriangle>> triangleDic;
    std::set<int> checked;
    int W = static_cast<int>(map.size());
    int H = W ? static_cast<int>(map[0].size()) : 0;
    // Half the grid's extent, subtracted so that the grid is centred on the origin. Three nodes at
    // spacing 1 give an offset of 1 and positions −1, 0 and 1.
    float offX = static_cast<float>(W - 1) * s / 2, offY = static_cast<float>(H - 1) * s / 2;
    std::vector<std::vector<std::shared_ptr<RefControlNode>>> nodes(
        W, std::vector<std::shared_ptr<RefControlNode>>(H));
    for (int x = 0; x < W; ++x)
        for (int y = 0; y < H; ++y) {
            Vector3 pos(static_cast<float>(x) * s - offX, static_cast<float>(y) * s - offY, 0);
            // Neighbours beyond the last column or row count as empty. Crossings toward them are
            // computed but lie outside all cells, so this value only keeps the lookup in range.
            float r = x + 1 < W ? map[x + 1][y] : 0;
            float u = y + 1 < H ? map[x][y + 1] : 0;
            nodes[x][y] = std::make_shared<RefControlNode>(pos, map[x][y], r, u, s);
        }
    // Numbers points in the order they are listed, so vertex order follows from the cell order and
    // the point order of each case. Changing either would renumber the mesh.
    auto assign = [&](std::vector<RefNode*> pts) {
        for (auto* p : pts)
            if (p->vertexIndex == -1) {
                p->vertexIndex = static_cast<int>(out.vertices.size());
                out.vertices.push_back(p->position);
            }
    };
    // Files the triangle under all three of its corners, so the outline search can start from
    // whichever vertex it stands on. The indices must already be assigned.
    auto tri = [&](RefNode* a, RefNode* b, RefNode* c) {
        out.triangles.push_back(a->vertexIndex);
        out.triangles.push_back(b->vertexIndex);
        out.triangles.push_back(c->vertexIndex);
        RefTriangle t{a->vertexIndex, b->vertexIndex, c->vertexIndex};
        triangleDic[t.a].push_back(t);
        triangleDic[t.b].push_back(t);
        triangleDic[t.c].push_back(t);
    };
    // Splits a convex polygon into a fan around its first point: n points give n − 2 triangles, so
    // six give four. The indices are assigned first because tri reads them.
    auto meshFrom = [&](std::vector<RefNode*> p) {
        assign(p);
        if (p.size() >= 3) tri(p[0], p[1], p[2]);
        if (p.size() >= 4) tri(p[0], p[2], p[3]);
        if (p.size() >= 5) tri(p[0], p[3], p[4]);
        if (p.size() >= 6) tri(p[0], p[4], p[5]);
    };
    for (int x = 0; x + 1 < W; ++x)
        for (int y = 0; y + 1 < H; ++y) {
            RefControlNode* TL = nodes[x][y + 1].get();
            RefControlNode* TR = nodes[x + 1][y + 1].get();
            RefControlNode* BR = nodes[x + 1][y].get();
            RefControlNode* BL = nodes[x][y].get();
            RefNode* cT = TL->right.get();
            RefNode* cR = BR->above.get();
            RefNode* cB = BL->right.get();
            RefNode* cL = BL->above.get();
            // Each solid corner sets one bit. A cell whose upper right and lower left nodes are
            // solid gets 4 + 1 = 5.
            int config = (TL->active ? 8 : 0) + (TR->active ? 4 : 0) + (BR->active ? 2 : 0) +
                         (BL->active ? 1 : 0);
            // Every case lists its points clockwise, which gives all triangles the same winding.
            // In the two saddles, 5 and 10, the opposite solid corners are joined into one
            // six-point polygon instead of being cut into two separate triangles.
            switch (config) {
                case 1:
                    meshFrom({cB, BL, cL});
                    break;
                case 2:
                    meshFrom({cR, BR, cB});
                    break;
                case 3:
                    meshFrom({cR, BR, BL, cL});
                    break;
                case 4:
                    meshFrom({cT, TR, cR});
                    break;
                case 5:
                    meshFrom({cT, TR, cR, cB, BL, cL});
                    break;
                case 6:
                    meshFrom({cT, TR, BR, cB});
                    break;
                case 7:
                    meshFrom({cT, TR, BR, BL, cL});
                    break;
                case 8:
                    meshFrom({TL, cT, cL});
                    break;
                case 9:
                    meshFrom({TL, cT, cB, BL});
                    break;
                case 10:
                    meshFrom({TL, cT, cR, BR, cB, cL});
                    break;
                case 11:
                    meshFrom({TL, cT, cR, BR, BL});
                    break;
                case 12:
                    meshFrom({TL, TR, cR, cL});
                    break;
                case 13:
                    meshFrom({TL, TR, cR, cB, BL});
                    break;
                case 14:
                    meshFrom({TL, TR, BR, cB, cL});
                    break;
                case 15:
                    meshFrom({TL, TR, BR, BL});
                    // Marking these corners keeps the walk from starting on them or stepping onto
                    // them. This matters on the rim of the grid, where a side of a full cell
                    // belongs to one triangle and would otherwise pass for an outline edge.
                    checked.insert(TL->vertexIndex);
                    checked.insert(TR->vertexIndex);
                    checked.insert(BR->vertexIndex);
                    checked.insert(BL->vertexIndex);
                    break;
                default:
                    break;
            }
        }
    // An edge inside the mesh is shared by two triangles and a border edge belongs to one, so
    // counting the triangles at a that also contain b tells them apart.
    auto isOutlineEdge = [&](int a, int b) {
        int shared = 0;
        for (auto& t : triangleDic[a])
            if (t.Contains(b)) ++shared;
        return shared == 1;
    };
    // Returns the first unvisited neighbour across a border edge, or −1 at the end of the walk.
    // Triangles are tried in the order they were added and corners in winding order; where several
    // neighbours qualify, this order decides the route.
    auto connected = [&](int v) {
        for (auto& t : triangleDic[v])
            for (int j = 0; j < 3; ++j) {
                int b = t[j];
                if (b != v && !checked.count(b) && isOutlineEdge(v, b)) return b;
            }
        return -1;
    };
    // Recurses once per outline vertex, so the call depth grows with the length of the outline. It
    // is a std::function because a lambda cannot call itself by its own name.
    std::function<void(int, int)> follow = [&](int v, int i) {
        out.outlines[i].push_back(v);
        checked.insert(v);
        int n = connected(v);
        if (n != -1) follow(n, i);
    };
    for (int v = 0; v < static_cast<int>(out.vertices.size()); ++v) {
        if (checked.count(v)) continue;
        int n = connected(v);
        if (n == -1) continue;
        // The start must be marked before the walk: in the outline 0, 2, 4, 3 the step from 2
        // would otherwise find 0 again at once. For the same reason the walk cannot return to its
        // start by itself, and the closing index is appended after it.
        checked.insert(v);
        out.outlines.push_back({v});
        follow(n, static_cast<int>(out.outlines.size()) - 1);
        out.outlines.back().push_back(v);
    }
    for (auto& o : out.outlines) {
        std::vector<Vector2> path;
        // Writing the bound as k + 1 < size visits each edge once and stops before the repeated
        // last index, so each path gets one point per edge.
        for (size_t k = 0; k + 1 < o.size(); ++k) {
            Vector3 A = out.vertices[o[k]], B = out.vertices[o[k + 1]];
            // Neighbouring quads do not share wall vertices, so each quad's indices are offset by
            // the number of vertices already stored.
            int q = static_cast<int>(out.grassVertices.size());
            out.grassVertices.push_back(A);
            out.grassVertices.push_back(B);
            out.grassVertices.push_back(A + Vector3(0, 0, 1) * grassHeight);
            out.grassVertices.push_back(B + Vector3(0, 0, 1) * grassHeight);
            for (int i : {q, q + 2, q + 3, q + 3, q + 1, q}) out.grassTriangles.push_back(i);
            path.push_back(Vector2(A.x, A.y));
        }
        out.paths.push_back(path);
    }
    return out;
}

/// A cut centred at `centre` (grid units scaled by the spacing, from node (0, 0)); true when a
/// value fell.
inline bool Cut(std::vector<std::vector<float>>& map, float s, Vector2 centre, float radius) {
    bool effective = false;
    for (size_t x = 0; x < map.size(); ++x)
        for (size_t y = 0; y < map[x].size(); ++y) {
            float d = Vector2::Distance(
                centre, Vector2(static_cast<float>(x) * s, static_cast<float>(y) * s));
            // Strictly less, so a node exactly at the radius keeps its value. A radius of zero
            // matches no node, which also rules out a division by zero.
            if (d < radius) {
                float v = d / radius;
                // Values can only fall. At radius 0.5, a node of value 1 at distance 0.25 drops to
                // 0.5 and becomes empty, while one at distance 0.4 drops to 0.8 and stays solid;
                // both count as an effective cut.
                if (v < map[x][y]) {
                    map[x][y] = v;
                    effective = true;
                }
            }
        }
    return effective;
}

}  // namespace HC::reference
