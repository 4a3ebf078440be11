// The marching-squares build on hand-worked grids, and against the plain reference build.
#include "game/drawing/mesh_generator.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/core/engine.h"
#include "game/drawing/reference_region.h"

namespace HC {
namespace {

using engine::Vector2;
using engine::Vector3;

// std::span has no operator==, so a list is copied into a vector before a whole-list comparison.
// The copy also outlives the next build of the mesh it was read from.
template <class T>
std::vector<T> Vec(std::span<const T> items) {
    return {items.begin(), items.end()};
}

// The engine is declared before the mesh pointer because members initialise in declaration order
// and the pointer's initialiser calls into the engine. Each test gets a new fixture, so a
// component carries its state between builds only inside one test.
class MeshGeneratorTest : public ::testing::Test {
  protected:
    engine::Engine eng{engine::EngineOptions{}};
    MeshGenerator* mesh = eng.CreateObject("Region")->AddComponent<MeshGenerator>();

    // Each inner list is one column, indexed as columns[x][y], so a literal such as {0, 1, 0}
    // reads upward in y at a fixed x. The first column sets the height, and the others must be at
    // least that long because their elements are read without a bounds check.
    static NodeMap MapOf(const std::vector<std::vector<float>>& columns) {
        NodeMap map(static_cast<int>(columns.size()),
                    columns.empty() ? 0 : static_cast<int>(columns[0].size()));
        for (int x = 0; x < map.width(); ++x)
            for (int y = 0; y < map.height(); ++y) map(x, y) = columns[x][y];
        return map;
    }
    std::vector<int> Outline(int i) const {
        auto o = mesh->outline(i);
        return {o.begin(), o.end()};
    }
};

TEST_F(MeshGeneratorTest, SingleSolidNodeGivesFourCellsAndOneClosedOutline) {
    // 3 × 3 nodes, spacing 1, only the centre solid: nodes at (x − 1, y − 1).
    mesh->grassHeight(0.5f);
    // Cells are visited with x outermost, so (0,0), (0,1), (1,0), (1,1), and a point gets its
    // index when a cell first uses it. Cell (0,0) adds left crossing 0, centre 1 and lower
    // crossing 2; cell (0,1) adds upper crossing 3; cell (1,0) adds right crossing 4; cell (1,1)
    // adds nothing.
    mesh->GenerateMesh(MapOf({{0, 0, 0}, {0, 1, 0}, {0, 0, 0}}), 1.0f);

    // A crossing lies at t = (0.7 − a) / (b − a) from the node of value a toward its neighbour of
    // value b. From 0 to 1 that is 0.7, which puts the point at −0.3; from 1 to 0 it is 0.3, so
    // both ends agree that the solid reaches 0.3 from the centre.
    const float in = -1.0f + 0.7f;  // crossing from an empty node toward the centre
    const float out = (0.7f - 1.0f) / (0.0f - 1.0f);  // crossing from the centre outward
    const std::vector<Vector3> vertices = {
        {in, 0, 0}, {0, 0, 0}, {0, in, 0}, {0, out, 0}, {out, 0, 0}};
    ASSERT_EQ(mesh->verticeList().size(), vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        EXPECT_FLOAT_EQ(mesh->verticeList()[i].x, vertices[i].x) << i;
        EXPECT_FLOAT_EQ(mesh->verticeList()[i].y, vertices[i].y) << i;
        EXPECT_EQ(mesh->verticeList()[i].z, 0.0f) << i;
    }
    // Cells (0,0) config 4, (0,1) config 2, (1,0) config 8, (1,1) config 1.
    EXPECT_EQ(Vec(mesh->triangleList()), (std::vector<int>{0, 1, 2, 3, 1, 0, 1, 4, 2, 4, 1, 3}));

    // Edge 0–2 belongs to one triangle, so it is on the outline, while 0–1 belongs to two and is
    // inside. The walk from 0 therefore runs 2, 4, 3, and the start is appended again to close the
    // loop.
    ASSERT_EQ(mesh->outlineCount(), 1);
    EXPECT_EQ(Outline(0), (std::vector<int>{0, 2, 4, 3, 0}));
    ASSERT_EQ(mesh->pathCount(), 1);
    auto path = mesh->path(0);
    // The outline holds five indices because its first is repeated at the end; the path drops that
    // repeat and keeps four points.
    ASSERT_EQ(path.size(), 4u);
    for (size_t k = 0; k < 4; ++k) {
        const Vector3 v = mesh->verticeList()[static_cast<size_t>(Outline(0)[k])];
        EXPECT_EQ(path[k], Vector2(v.x, v.y));
    }
    // One quad per outline edge: A, B, A + depth, B + depth.
    ASSERT_EQ(mesh->grassVertices().size(), 16u);
    EXPECT_EQ(mesh->grassVertices()[0], mesh->verticeList()[0]);
    EXPECT_EQ(mesh->grassVertices()[1], mesh->verticeList()[2]);
    EXPECT_EQ(mesh->grassVertices()[2], mesh->verticeList()[0] + Vector3(0, 0, 0.5f));
    EXPECT_EQ(mesh->grassVertices()[3], mesh->verticeList()[2] + Vector3(0, 0, 0.5f));
    // Four quads of two triangles make 24 indices. Quad k starts at vertex 4k, so the second six
    // indices are the first six plus 4.
    ASSERT_EQ(mesh->grassTriangles().size(), 24u);
    EXPECT_EQ(std::vector<int>(mesh->grassTriangles().begin(), mesh->grassTriangles().begin() + 12),
              (std::vector<int>{0, 2, 3, 3, 1, 0, 4, 6, 7, 7, 5, 4}));
}

// With spacing 2 the two nodes per axis lie at −1 and 1. The four outer edges belong to one
// triangle each, yet no outline is expected: the corners of a full cell are excluded from the
// outline walk, even on the rim of the grid.
TEST_F(MeshGeneratorTest, FullCellGivesTwoTrianglesAndNoOutline) {
    mesh->GenerateMesh(MapOf({{1, 1}, {1, 1}}), 2.0f);
    EXPECT_EQ(Vec(mesh->verticeList()),
              (std::vector<Vector3>{{-1, 1, 0}, {1, 1, 0}, {1, -1, 0}, {-1, -1, 0}}));
    EXPECT_EQ(Vec(mesh->triangleList()), (std::vector<int>{0, 1, 2, 0, 2, 3}));
    EXPECT_EQ(mesh->outlineCount(), 0);
    EXPECT_EQ(mesh->pathCount(), 0);
    EXPECT_TRUE(mesh->grassVertices().empty());
}

TEST_F(MeshGeneratorTest, GridsWithoutSolidNodesBuildNothing) {
    // The first two maps stay below the 0.7 level, 0.69 by a hair. The last two are solid
    // throughout but one node wide or high, and a cell needs two nodes along both axes, so there
    // is nothing to triangulate.
    for (const NodeMap& map : {NodeMap(5, 4, 0.0f), NodeMap(5, 4, 0.69f), NodeMap(0, 0),
                               NodeMap(1, 6, 1.0f), NodeMap(6, 1, 1.0f)}) {
        mesh->GenerateMesh(map, 1.0f);
        EXPECT_TRUE(mesh->verticeList().empty()) << map.width() << "x" << map.height();
        EXPECT_TRUE(mesh->triangleList().empty());
        EXPECT_EQ(mesh->outlineCount(), 0);
        EXPECT_EQ(mesh->pathCount(), 0);
        EXPECT_TRUE(mesh->grassTriangles().empty());
    }
}

// The level is inclusive: 0.7 counts as solid, so the four cells around the centre still give one
// triangle each, 12 indices in all. Vertex 3 coincides with centre vertex 1 but keeps its own
// index, since points are shared by node and not by position.
TEST_F(MeshGeneratorTest, NodeAtTheIsoLevelIsSolid) {
    mesh->GenerateMesh(MapOf({{0, 0, 0}, {0, 0.7f, 0}, {0, 0, 0}}), 1.0f);
    EXPECT_EQ(mesh->triangleList().size(), 12u);
    // The crossing from the centre outward lies at the centre itself: t = 0.
    EXPECT_EQ(mesh->verticeList()[3], Vector3(0, 0, 0));
}

TEST_F(MeshGeneratorTest, TwoSeparateIslandsGiveTwoOutlinesAndPaths) {
    // 5 × 3 nodes, solid at (1,1) and (3,1) with an empty node between them.
    mesh->GenerateMesh(MapOf({{0, 0, 0}, {0, 1, 0}, {0, 0, 0}, {0, 1, 0}, {0, 0, 0}}), 1.0f);
    // The empty node at (2,1) keeps the islands apart: the crossing right of (1,1) and the one
    // right of (2,1) are different points, so no vertex is common to both. Each island has four
    // outline edges, and 8 edges at 4 wall vertices give 32.
    ASSERT_EQ(mesh->outlineCount(), 2);
    ASSERT_EQ(mesh->pathCount(), 2);
    EXPECT_EQ(mesh->path(0).size(), 4u);
    EXPECT_EQ(mesh->path(1).size(), 4u);
    EXPECT_EQ(mesh->grassVertices().size(), 32u);
}

// ---- against the reference -------------------------------------------------------------

std::vector<std::vector<float>> Columns(const NodeMap& map) {
    // The nested vectors keep the map's [x][y] order, which is the layout the reference build
    // expects.
    std::vector<std::vector<float>> c(map.width(), std::vector<float>(map.height()));
    for (int x = 0; x < map.width(); ++x)
        for (int y = 0; y < map.height(); ++y) c[x][y] = map(x, y);
    return c;
}

// Floats are compared exactly, so both builds must evaluate positions with the same operations in
// the same order, and must number vertices and walk outlines alike. The arguments s and h have to
// be the values the mesh was last built with. A failed ASSERT leaves this helper but not the
// calling test, which goes on to its next round.
void ExpectSameAsReference(const MeshGenerator& mesh, const NodeMap& map, float s, float h) {
    reference::RefBuild ref = reference::Build(Columns(map), s, h);
    ASSERT_EQ(Vec(mesh.verticeList()), ref.vertices);
    ASSERT_EQ(Vec(mesh.triangleList()), ref.triangles);
    ASSERT_EQ(mesh.outlineCount(), static_cast<int>(ref.outlines.size()));
    for (int i = 0; i < mesh.outlineCount(); ++i) {
        auto o = mesh.outline(i);
        ASSERT_EQ(std::vector<int>(o.begin(), o.end()), ref.outlines[i]) << "outline " << i;
        auto p = mesh.path(i);
        ASSERT_EQ(std::vector<Vector2>(p.begin(), p.end()), ref.paths[i]) << "path " << i;
    }
    ASSERT_EQ(mesh.pathCount(), static_cast<int>(ref.paths.size()));
    ASSERT_EQ(Vec(mesh.grassVertices()), ref.grassVertices);
    ASSERT_EQ(Vec(mesh.grassTriangles()), ref.grassTriangles);
}

TEST_F(MeshGeneratorTest, ArbitraryValuesBuildLikeTheReference) {
    // Random values, solid border nodes, saddles, values exactly at the iso level and equal
    // neighbours: every configuration and the shared-corner cases of the outline walk.
    std::mt19937 rng(7);
    const float levels[] = {0.0f, 0.3f, 0.69f, 0.7f, 0.71f, 1.0f};
    for (int round = 0; round < 300; ++round) {
        // Sides run from 2 to 10 nodes, and one component builds all 300 maps, so a grid often
        // follows a larger one and leftovers from it would show up as a difference.
        int w = 2 + static_cast<int>(rng() % 9), h = 2 + static_cast<int>(rng() % 9);
        NodeMap map(w, h);
        // Odd rounds draw from the six levels, which makes equal neighbours and exact 0.7 values
        // common; even rounds draw continuous values, where such ties are rare.
        for (int x = 0; x < w; ++x)
            for (int y = 0; y < h; ++y)
                map(x, y) = round % 2 ? levels[rng() % 6]
                                      : std::uniform_real_distribution<float>(0, 1)(rng);
        const float s = round % 3 ? 0.1f : 0.37f;
        mesh->grassHeight(0.25f);
        mesh->GenerateMesh(map, s);
        SCOPED_TRACE(round);
        ExpectSameAsReference(*mesh, map, s, 0.25f);
    }
}

TEST_F(MeshGeneratorTest, ChangedColumnsRebuildLikeTheReference) {
    // Successive maps of one size that differ in a few columns (the first, the second, the
    // last, any), or not at all; now and then a new wall depth or a new spacing.
    std::mt19937 rng(23);
    const float levels[] = {0.0f, 0.5f, 0.7f, 0.9f, 1.0f};
    const int w = 9, h = 7;
    NodeMap map(w, h);
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y) map(x, y) = levels[rng() % 5];
    float s = 0.2f, depth = 0.1f;
    mesh->grassHeight(depth);
    for (int round = 0; round < 400; ++round) {
        // Zero changes is a wanted case: the same map is then built again and must give the same
        // result. Changing column x affects the cells on both sides of it, as well as the
        // crossings that start in column x − 1, which is why the edge columns are picked more
        // often.
        const int changes = static_cast<int>(rng() % 3);
        for (int k = 0; k < changes; ++k) {
            const int pick = static_cast<int>(rng() % 4);
            const int x = pick == 0   ? 0
                          : pick == 1 ? 1
                          : pick == 2 ? w - 1
                                      : static_cast<int>(rng() % w);
            // About half the nodes of the column are redrawn, and a redraw can hit the old value,
            // so a picked column may end up unchanged.
            for (int y = 0; y < h; ++y)
                if (rng() % 2) map(x, y) = levels[rng() % 5];
        }
        // Depth and spacing change on different periods, 37 and 53, which within 400 rounds
        // coincide only at round 0. Later rounds therefore change one while the other holds, so a
        // build that reused walls or positions from the round before would be caught.
        if (round % 37 == 0) mesh->grassHeight(depth += 0.05f);
        if (round % 53 == 0) s = s == 0.2f ? 0.25f : 0.2f;
        mesh->GenerateMesh(map, s);
        SCOPED_TRACE(round);
        ExpectSameAsReference(*mesh, map, s, depth);
    }
}

}  // namespace
}  // namespace HC
