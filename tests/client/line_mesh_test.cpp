/*
 * Builds ribbons from short point lists and checks the mesh that AppendLineStrip adds to. Without
 * rounding, each distinct point yields a pair of vertices, one on either side of the line, and the
 * tests rely on that order: point k owns vertices 2k and 2k + 1. Caps and corners add further
 * geometry.
 */
#include "client/render/line_mesh.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <vector>

namespace {

using inkfront::client::AppendLineStrip;
using inkfront::client::LineStyle;
using inkfront::client::MeshData;

// The direction from the line towards the viewer. The lines here lie in the xy plane, so the
// ribbon's width must lie in that plane too.
const glm::vec3 kToCamera{0, 0, -1};

TEST(LineMesh, TwoPointsMakeARibbonOfTheWidthAcrossTheView) {
    MeshData out;
    std::vector<glm::vec3> points{{0, 0, 0}, {2, 0, 0}};
    AppendLineStrip(out, points, LineStyle{0.2f, 0.2f}, kToCamera);
    ASSERT_EQ(out.vertices.size(), 4u);
    ASSERT_EQ(out.indices.size(), 6u);
    for (auto& v : out.vertices) {
        EXPECT_NEAR(std::fabs(v.position.y), 0.1f, 1e-5f);  // half the width off the line
        EXPECT_NEAR(v.position.z, 0.0f, 1e-6f);             // flat to the viewer
    }
}

// The middle point is halfway along, so its width is (0.2 + 0.6) / 2 = 0.4 and its red is halfway
// from 1 to 0.
TEST(LineMesh, WidthAndColourRunFromStartToEnd) {
    MeshData out;
    std::vector<glm::vec3> points{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    LineStyle style{0.2f, 0.6f, {1, 0, 0, 1}, {0, 0, 1, 1}};
    AppendLineStrip(out, points, style, kToCamera);
    ASSERT_EQ(out.vertices.size(), 6u);
    EXPECT_NEAR(glm::distance(out.vertices[0].position, out.vertices[1].position), 0.2f, 1e-5f);
    EXPECT_NEAR(glm::distance(out.vertices[2].position, out.vertices[3].position), 0.4f, 1e-5f);
    EXPECT_NEAR(glm::distance(out.vertices[4].position, out.vertices[5].position), 0.6f, 1e-5f);
    EXPECT_FLOAT_EQ(out.vertices[2].color.r, 0.5f);
    EXPECT_FLOAT_EQ(out.vertices[5].color.b, 1.0f);
}

// Two equal points have no direction to lay the width across. Three equal points therefore add
// nothing, while the doubled start collapses to one point and leaves two pairs, 4 vertices.
TEST(LineMesh, RepeatedPointsAreSkippedAndOnePointDrawsNothing) {
    MeshData out;
    std::vector<glm::vec3> same{{1, 1, 0}, {1, 1, 0}, {1, 1, 0}};
    AppendLineStrip(out, same, LineStyle{}, kToCamera);
    EXPECT_TRUE(out.empty());
    std::vector<glm::vec3> doubled{{0, 0, 0}, {0, 0, 0}, {0, 1, 0}};
    AppendLineStrip(out, doubled, LineStyle{}, kToCamera);
    EXPECT_EQ(out.vertices.size(), 4u);
}

TEST(LineMesh, CornersKeepTheWidthAndRoundingAddsDiscs) {
    std::vector<glm::vec3> bend{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
    MeshData sharp;
    AppendLineStrip(sharp, bend, LineStyle{0.2f, 0.2f}, kToCamera);
    // The miter at the right angle is sqrt(2) half widths from the corner.
    EXPECT_NEAR(glm::distance(sharp.vertices[2].position, glm::vec3(1, 0, 0)),
                0.1f * std::sqrt(2.0f), 1e-5f);

    MeshData round;
    LineStyle rounded{0.2f, 0.2f};
    rounded.capVertices = 2;
    rounded.cornerVertices = 1;
    AppendLineStrip(round, bend, rounded, kToCamera);
    EXPECT_GT(round.indices.size(), sharp.indices.size());
    // The added discs must index their own vertices within the same mesh, so every index is
    // checked against the final vertex count.
    for (auto i : round.indices) ASSERT_LT(i, round.vertices.size());
    // A cap reaches half a width beyond the end point.
    float farthest = 0;
    // The line starts at x = 0 and runs towards +x, so only the start cap reaches negative x. The
    // looser tolerance leaves room for a disc made of straight edges.
    for (auto& v : round.vertices) farthest = std::max(farthest, -v.position.x);
    EXPECT_NEAR(farthest, 0.1f, 1e-3f);
}

}  // namespace
