/*
 * Builds meshes on the CPU and checks their geometry, with no window or renderer. A ShapeBuilder
 * writes into the MeshData given to its constructor, so each shape test makes the mesh first, then
 * the builder, and reads vertices and indices back from the mesh. The size checks are shared by
 * the unit shapes and the structure models; the other tests cover winding, rotation and paint.
 */
#include "client/render/shape_builder.h"

#include <gtest/gtest.h>

#include <functional>

#include "client/models/structure_models.h"
#include "engine/math/math.h"

namespace {

using namespace inkfront::client;

// The limit is a half extent around the origin: 0.5 means a box from -0.5 to 0.5 on each axis. A
// failed ASSERT leaves only this helper, and the calling test goes on.
void ExpectWithin(const MeshData& mesh, float limit) {
    ASSERT_FALSE(mesh.empty());
    EXPECT_EQ(mesh.indices.size() % 3, 0u);
    for (auto i : mesh.indices) ASSERT_LT(i, mesh.vertices.size());
    for (int a = 0; a < 3; ++a) {
        float reach = 0;
        for (auto& v : mesh.vertices) reach = std::max(reach, std::fabs(v.position[a]));
        EXPECT_LE(reach, limit + 1e-5f) << "axis " << a;
    }
}

TEST(ShapeBuilder, UnitShapesFillTheUnitBox) {
    std::function<void(ShapeBuilder&)> shapes[] = {
        [](ShapeBuilder& b) { b.Box(glm::mat4(1), Paint::Instance()); },
        [](ShapeBuilder& b) { b.Cylinder(glm::mat4(1), Paint::Instance()); },
        [](ShapeBuilder& b) { b.Cone(glm::mat4(1), Paint::Instance()); },
        [](ShapeBuilder& b) { b.Sphere(glm::mat4(1), Paint::Instance()); },
        [](ShapeBuilder& b) { b.Capsule(glm::mat4(1), Paint::Instance()); },
        [](ShapeBuilder& b) { b.Quad(glm::mat4(1), Paint::Instance()); },
        [](ShapeBuilder& b) { b.Wedge(glm::mat4(1), Paint::Instance()); },
        [](ShapeBuilder& b) { b.Ring(glm::mat4(1), Paint::Instance(), 0.3f); },
    };
    for (auto& make : shapes) {
        MeshData mesh;
        ShapeBuilder b(mesh);
        make(b);
        ExpectWithin(mesh, 0.5f);
        // ExpectWithin sets only an upper bound, so a shape shrunk to 0.3 would pass it; the x
        // reach must also come to 0.5.
        float reach = 0;
        for (auto& v : mesh.vertices) reach = std::max(reach, std::fabs(v.position.x));
        EXPECT_NEAR(reach, 0.5f, 1e-5f);
    }
}

TEST(ShapeBuilder, SolidsWindEveryTriangleCounterClockwiseFromOutside) {
    // Placed off the origin, stretched, turned, and mirrored too: the winding follows the
    // placed solid.
    const glm::mat4 places[] = {
        glm::mat4(1),
        Place({0.4f, -1, 2}, {30, -20, 75}, {0.2f, 1.5f, 0.6f}),
        Place({-1, 0.5f, 0}, {0, 90, 0}, {-1, 0.3f, 1}),
    };
    std::function<void(ShapeBuilder&, const glm::mat4&)> solids[] = {
        [](ShapeBuilder& b, const glm::mat4& m) { b.Box(m, Paint::Instance()); },
        [](ShapeBuilder& b, const glm::mat4& m) { b.Cylinder(m, Paint::Instance(), 12); },
        [](ShapeBuilder& b, const glm::mat4& m) { b.Cone(m, Paint::Instance(), 6); },
        [](ShapeBuilder& b, const glm::mat4& m) { b.Sphere(m, Paint::Instance(), 3, 8); },
        [](ShapeBuilder& b, const glm::mat4& m) { b.Wedge(m, Paint::Instance()); },
    };
    // The third place scales x by -1, which turns counter-clockwise triangles clockwise. Unless
    // the builder makes up for that, the check below fails there.
    for (const glm::mat4& place : places)
        for (auto& make : solids) {
            MeshData mesh;
            ShapeBuilder b(mesh);
            make(b, place);
            // Every solid is convex around its placed centre (the wedge's lies lower).
            glm::vec3 centre{0};
            for (auto& v : mesh.vertices) centre += v.position;
            centre /= static_cast<float>(mesh.vertices.size());
            int outward = 0;
            for (size_t i = 0; i < mesh.indices.size(); i += 3) {
                const glm::vec3 a = mesh.vertices[mesh.indices[i]].position;
                const glm::vec3 v1 = mesh.vertices[mesh.indices[i + 1]].position;
                const glm::vec3 v2 = mesh.vertices[mesh.indices[i + 2]].position;
                // Counter-clockwise corners give a normal towards the viewer. With the centre at
                // the origin, corners (0.5,0,0), (0.5,1,0), (0.5,0,1) have edges (0,1,0) and
                // (0,0,1), so n is (1,0,0) and away is 0.5.
                const glm::vec3 n = glm::cross(v1 - a, v2 - a);
                if (glm::length(n) < 1e-7f) continue;  // a sliver at a pole
                const float away = glm::dot(n, (a + v1 + v2) / 3.0f - centre);
                EXPECT_GT(away, 0) << "triangle " << i / 3;
                outward += away > 0;
            }
            // Skipped slivers are not counted, so a mesh of nothing else would pass without this.
            // Four is the fewest triangles that close a solid.
            EXPECT_GT(outward, 3);
        }
}

TEST(ShapeBuilder, PlaceTurnsLikeTheEngineEuler) {
    const glm::vec3 euler{-90, 30, 45};
    glm::mat4 m = Place({1, 2, 3}, euler, {1, 1, 1});
    engine::Quaternion q = engine::Quaternion::Euler(euler.x, euler.y, euler.z);
    for (engine::Vector3 v :
         {engine::Vector3{1, 0, 0}, engine::Vector3{0, 1, 0}, engine::Vector3{0, 0, 1}}) {
        engine::Vector3 expected = q * v;
        // With w = 0 the offset (1, 2, 3) drops out and only the turn is compared. The three axes
        // are the matrix's columns, so agreement on them covers any direction.
        glm::vec4 got = m * glm::vec4(v.x, v.y, v.z, 0);
        EXPECT_NEAR(got.x, expected.x, 1e-5f);
        EXPECT_NEAR(got.y, expected.y, 1e-5f);
        EXPECT_NEAR(got.z, expected.z, 1e-5f);
    }
}

TEST(ShapeBuilder, PaintWeightsAreKept) {
    MeshData mesh;
    ShapeBuilder b(mesh);
    b.Box(glm::mat4(1), Paint::Fixed({0.1f, 0.2f, 0.3f}));
    b.Box(glm::mat4(1), Paint::Instance());
    // Both boxes land in one mesh in call order: the front vertex is of the fixed box, the back
    // one of the instance box.
    EXPECT_EQ(mesh.vertices.front().paint, 0.0f);
    EXPECT_FLOAT_EQ(mesh.vertices.front().color.g, 0.2f);
    EXPECT_EQ(mesh.vertices.back().paint, 1.0f);
}

TEST(StructureModels, EveryModelStaysInsideItsLookBox) {
    for (int i = 0; i < kStructureModelCount; ++i) {
        SCOPED_TRACE(i);
        // Thin Looks (bridges, rafts, floors) leave room for rails and marks above them.
        auto model = static_cast<StructureModel>(i);
        // ExpectWithin has one limit for all axes, so these three models may reach 3 sideways too.
        float limit = model == StructureModel::Bridge || model == StructureModel::Floor ||
                              model == StructureModel::Raft
                          ? 3.0f
                          : 0.5f;
        ExpectWithin(BuildStructureModel(model), limit);
    }
}

}  // namespace
