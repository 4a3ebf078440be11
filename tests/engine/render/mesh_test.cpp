/*
 * Checks how a mesh keeps its vertices, triangles, normals and texture coordinates consistent with
 * one another, and how mesh filters share a mesh. Triangles are indices into the vertices, and the
 * attributes hold either nothing or one entry per vertex; a change that would break this throws
 * and leaves the mesh and its revision untouched. Normals are computed only when asked for, from
 * the winding of the faces, so vertices and triangles have to be set first.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/errors.h"
#include "engine/render/render.h"

using namespace engine;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-6f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(MeshTest, ClockwiseFacesSeenFromTheCameraGetNormalsTowardIt) {
    // A unit quad in the x-y plane, wound clockwise as seen from a camera at -z looking +z.
    Mesh mesh;
    mesh.vertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
    // With edges (0, 1, 0) and (1, 1, 0) the cross product of the first face is (0, 0, -1), toward
    // the camera. Swapping two indices of a face would turn its normal round.
    mesh.triangles({0, 1, 2, 0, 2, 3});
    mesh.RecalculateNormals();
    ASSERT_EQ(mesh.normals().size(), 4u);
    for (Vector3 n : mesh.normals()) ExpectNear(n, {0, 0, -1});
}

TEST(MeshTest, SharedVertexNormalsAreAreaWeightedAndUnusedVerticesGetZero) {
    // A wall edge: a floor face (normal -z) and a wall face (normal -y) meet along x; the wall
    // is twice as large, so the shared vertices lean toward -y.
    Mesh mesh;
    mesh.vertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 0, 2}, {5, 5, 5}});
    // The cross products are (0, 0, -1) and (0, -2, 0). Their lengths are twice the face areas, so
    // adding them up unnormalised gives the weighting: the sum for vertices 0 and 2 is (0, -2,
    // -1), of length sqrt(5). Vertex 4 is in no face and must not be divided by its zero length.
    mesh.triangles({0, 1, 2, 0, 2, 3});
    mesh.RecalculateNormals();
    const auto& n = mesh.normals();
    ExpectNear(n[1], {0, 0, -1});
    ExpectNear(n[3], {0, -1, 0});
    const float len = std::sqrt(1.0f + 4.0f);
    ExpectNear(n[0], {0, -2 / len, -1 / len});
    ExpectNear(n[2], {0, -2 / len, -1 / len});
    ExpectNear(n[4], {0, 0, 0});
    // Tiny faces of a finely cut mesh keep their normals.
    Mesh tiny;
    // Edges of 1e-4 give a cross product only 1e-8 long. A generous cut-off for degenerate faces
    // would wrongly turn this normal into zero.
    tiny.vertices({{0, 0, 0}, {0, 1e-4f, 0}, {1e-4f, 0, 0}});
    tiny.triangles({0, 1, 2});
    tiny.RecalculateNormals();
    ExpectNear(tiny.normals()[0], {0, 0, -1});
}

TEST(MeshTest, BadTrianglesAndAttributesAreRefusedLeavingTheMeshAsItWas) {
    Mesh mesh;
    mesh.vertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    mesh.triangles({0, 1, 2});
    const unsigned revision = mesh.revision();
    // The three refusals are a count that is no multiple of three, an index equal to the vertex
    // count, and a negative index.
    EXPECT_THROW(mesh.triangles({0, 1}), GameError);
    EXPECT_THROW(mesh.triangles({0, 1, 3}), GameError);
    EXPECT_THROW(mesh.triangles({0, -1, 2}), GameError);
    EXPECT_THROW(mesh.vertices({{0, 0, 0}, {1, 1, 1}}), GameError);  // triangle 0-1-2 needs 3
    // Attributes need exactly one entry per vertex; here one normal and two coordinates are
    // offered for three vertices.
    EXPECT_THROW(mesh.normals({{0, 0, 1}}), GameError);
    EXPECT_THROW(mesh.uv({{0, 0}, {1, 1}}), GameError);
    EXPECT_EQ(mesh.vertexCount(), 3);
    EXPECT_EQ(mesh.triangles(), (std::vector<int>{0, 1, 2}));
    // An unchanged revision means a refused call does not look like an edit to code that compares
    // revisions.
    EXPECT_EQ(mesh.revision(), revision);
    mesh.uv({{0, 0}, {0, 1}, {1, 0}});
    mesh.RecalculateNormals();
    // A new vertex count drops the attributes that no longer fit.
    mesh.vertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}});
    EXPECT_TRUE(mesh.normals().empty());
    EXPECT_TRUE(mesh.uv().empty());
    // The triangle stays because its indices 0, 1 and 2 still exist among the four vertices.
    EXPECT_EQ(mesh.triangles().size(), 3u);
    mesh.Clear();
    EXPECT_EQ(mesh.vertexCount(), 0);
    EXPECT_TRUE(mesh.triangles().empty());
    EXPECT_TRUE(mesh.normals().empty());
    EXPECT_TRUE(mesh.uv().empty());
    EXPECT_GT(mesh.revision(), revision);
}

TEST(MeshTest, AssignReplacesEverythingAtOnceOrRefusesLeavingTheMeshAsItWas) {
    Mesh mesh;
    mesh.vertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    mesh.triangles({0, 1, 2});
    mesh.uv({{0, 0}, {0, 1}, {1, 0}});
    const std::vector<Vector3> quad{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    const std::vector<Vector3> facing(4, Vector3{0, 0, -1});
    struct Bad {
        std::vector<int> triangles;
        std::vector<Vector3> normals;
    };
    // In order: an incomplete triangle, an index just past the quad's last vertex 3, a negative
    // index, and one normal for four vertices.
    const Bad bad[] = {{{0, 1}, {}}, {{0, 1, 4}, {}}, {{0, -1, 2}, {}}, {{0, 1, 2}, {{0, 0, -1}}}};
    const unsigned revision = mesh.revision();
    for (const Bad& b : bad) EXPECT_THROW(mesh.Assign(quad, b.triangles, b.normals), GameError);
    EXPECT_EQ(mesh.vertexCount(), 3);
    // The old mesh had three coordinates; finding them still there shows that the arguments are
    // checked before anything is replaced.
    EXPECT_EQ(mesh.uv().size(), 3u);
    EXPECT_EQ(mesh.revision(), revision);

    mesh.Assign(quad, std::vector<int>{0, 1, 2, 0, 2, 3}, facing);
    EXPECT_EQ(mesh.vertices(), quad);
    EXPECT_EQ(mesh.triangles(), (std::vector<int>{0, 1, 2, 0, 2, 3}));
    EXPECT_EQ(mesh.normals(), facing);
    // Assign takes no texture coordinates, so the old ones go instead of staying behind with the
    // wrong count.
    EXPECT_TRUE(mesh.uv().empty());
    EXPECT_GT(mesh.revision(), revision);
    // The storage of the larger build is kept for the next.
    const Vector3* storage = mesh.vertices().data();
    mesh.Assign(std::vector<Vector3>(quad.begin(), quad.begin() + 3), std::vector<int>{0, 1, 2},
                {});
    EXPECT_EQ(mesh.vertexCount(), 3);
    EXPECT_TRUE(mesh.normals().empty());
    // The same address after a smaller build shows that the buffer was reused. A caller that
    // rebuilds often relies on this to avoid an allocation each time.
    EXPECT_EQ(mesh.vertices().data(), storage);
}

TEST(MeshTest, MeshFilterSharesItsMesh) {
    Engine eng{EngineOptions{.loadProjectSettings = false}};
    SceneObject* region = eng.CreateObject("region");
    auto* filter = region->AddComponent<MeshFilter>();
    EXPECT_EQ(filter->mesh(), nullptr);
    auto mesh = std::make_shared<Mesh>();
    filter->mesh(mesh);
    auto* wall = eng.CreateObject("wall")->AddComponent<MeshFilter>();
    // Both filters now hold the same shared mesh, so an edit to it would show in both.
    wall->mesh(filter->sharedMesh());
    EXPECT_EQ(wall->mesh(), mesh.get());
    filter->mesh(std::make_shared<Mesh>());  // a rebuild hands over a new mesh
    EXPECT_NE(filter->mesh(), wall->mesh());
    // Only the first filter's reference moved. The wall still holds the old mesh and needs its own
    // call to follow a rebuild.
    EXPECT_EQ(wall->mesh(), mesh.get());
}

}  // namespace
