#include "client/render/flat_faces.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "client/render/shape_builder.h"

namespace {

using namespace inkfront::client;

// Every triangle keeps its corners in their turn, ends on a vertex of its own, and that vertex
// carries its unit face normal (zero without area).
void ExpectFlatFaces(const MeshData& in, const MeshData& out) {
    ASSERT_EQ(out.indices.size(), in.indices.size());
    EXPECT_EQ(out.closed, in.closed);
    std::set<std::uint32_t> ends;
    for (size_t i = 0; i < in.indices.size(); i += 3) {
        glm::vec3 before[3], after[3];
        for (int k = 0; k < 3; ++k) {
            before[k] = in.vertices[in.indices[i + k]].position;
            ASSERT_LT(out.indices[i + k], out.vertices.size());
            after[k] = out.vertices[out.indices[i + k]].position;
        }
        int turn = 0;
        while (turn < 3 && after[0] != before[turn]) ++turn;
        ASSERT_LT(turn, 3) << "triangle " << i / 3;
        for (int k = 0; k < 3; ++k) EXPECT_EQ(after[k], before[(k + turn) % 3]);
        EXPECT_TRUE(ends.insert(out.indices[i + 2]).second) << "triangle " << i / 3;
        const glm::vec3 n = glm::cross(after[1] - after[0], after[2] - after[0]);
        const glm::vec3 expected = glm::length(n) > 0 ? glm::normalize(n) : glm::vec3(0);
        const glm::vec3 normal = out.vertices[out.indices[i + 2]].normal;
        for (int a = 0; a < 3; ++a) EXPECT_NEAR(normal[a], expected[a], 1e-5f);
    }
}

TEST(FlatFaces, EveryTriangleEndsOnItsOwnVertexWithItsNormal) {
    std::function<void(MeshData&)> meshes[] = {
        [](MeshData& m) { ShapeBuilder(m).Box(glm::mat4(1), Paint::Instance()); },
        [](MeshData& m) {
            ShapeBuilder(m).Sphere(Place({1, 2, 3}, {10, 20, 30}, {1, 2, 0.5f}), Paint::Instance(),
                                   6, 12);
        },
        // A fan whose triangles all end on the centre: copies of it are needed.
        [](MeshData& m) {
            for (int i = 0; i < 5; ++i)
                m.vertices.push_back({{std::cos(i * 1.2f), std::sin(i * 1.2f), 0}});
            m.vertices.push_back({{0, 0, 0}});
            for (std::uint32_t i = 0; i < 5; ++i)
                m.indices.insert(m.indices.end(), {i, (i + 1) % 5, 5});
        },
        // A triangle without area.
        [](MeshData& m) {
            m.vertices = {{{0, 0, 0}}, {{1, 1, 1}}, {{2, 2, 2}}};
            m.indices = {0, 1, 2};
        },
    };
    MeshData out;  // reused, as the uploads reuse it
    for (auto& make : meshes) {
        MeshData in;
        make(in);
        PrepareFlatFaces(in, out);
        ExpectFlatFaces(in, out);
    }
}

}  // namespace
