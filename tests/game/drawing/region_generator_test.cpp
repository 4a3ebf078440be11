// Cuts of a drawable region: what they change, what they report, and the rebuild after them.
#include "game/drawing/region_generator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "game/definitions/draw_events.h"
#include "game/drawing/mesh_generator.h"
#include "game/drawing/reference_region.h"
#include "game/drawing/stamp.h"

namespace HC {
namespace {

using engine::Vector2;
using engine::Vector3;

// Checks how cuts change a region's node map, what they report and which mesh and paths are
// rebuilt from it. Nodes hold 1 when full and 0 on the outer ring, and a cut lowers those within
// its radius to distance divided by radius. Make places, sizes and initialises the region and
// binds a recorder, and each cut then shows up in the map, the recorder and the mesh. The closing
// test replays random cuts against a separate reference implementation. This helper copies spans
// so that they can be compared.
template <class T>
std::vector<T> Vec(std::span<const T> items) {
    return {items.begin(), items.end()};
}

struct CutReport {
    ArmyType army;
    Vector3 position;
    Vector3 touchPosition;
    size_t trianglesAtReport;
};

class RecordingDrawEvents : public IDrawEvents {
  public:
    // Must be set before the first cut is reported, because CutRegion reads the triangle count
    // through it; Make does so.
    const MeshGenerator* mesh = nullptr;
    std::vector<CutReport> cuts;
    void DrawLine(Vector3) override {}
    void CutRegion(ArmyType army, Vector3 position, Vector3 touchPosition) override {
        cuts.push_back({army, position, touchPosition, mesh->triangleList().size()});
    }
};

class RegionGeneratorTest : public ::testing::Test {
  protected:
    engine::Engine eng{engine::EngineOptions{}};
    engine::SceneObject* object = eng.CreateObject("Region");
    MeshGenerator* mesh = object->AddComponent<MeshGenerator>();
    RegionGenerator* region = object->AddComponent<RegionGenerator>();
    RecordingDrawEvents events;

    // Can be called repeatedly on the same object, each time building a new full grid. Recorded
    // cuts are not cleared, so a test that calls it in a loop has to count reports from a starting
    // value.
    void Make(float scale, int width, int height, Vector3 position = {}) {
        object->transform()->position(position);
        region->SetGrid(scale, width, height);
        region->Init();
        events.mesh = mesh;
        region->Bind(&events);
    }
};

TEST_F(RegionGeneratorTest, InitBuildsTheFullRectangle) {
    Make(0.5f, 6, 5);
    // The offset is half the grid's extent: (6 - 1) × 0.5 / 2 = 1.25 and (5 - 1) × 0.5 / 2 = 1.0.
    EXPECT_EQ(region->offset(), Vector3(1.25f, 1.0f, -0.5f));
    for (int x = 0; x < 6; ++x)
        for (int y = 0; y < 5; ++y)
            EXPECT_EQ(region->map()(x, y), (x == 0 || y == 0 || x == 5 || y == 4) ? 0.0f : 1.0f);
    // 4 × 3 solid nodes: 3 × 2 full cells (12 triangles) inside a ring of partial cells.
    EXPECT_EQ(mesh->outlineCount(), 1);
    EXPECT_EQ(mesh->pathCount(), 1);
    const float inset = 0.5f * 0.7f;  // the solid part ends 0.7 × s inside the outer ring
    float minX = 1e9f, maxX = -1e9f;
    for (Vector2 p : mesh->path(0)) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
    }
    EXPECT_FLOAT_EQ(minX, -1.25f + inset);
    EXPECT_FLOAT_EQ(maxX, 1.25f - inset);
}

TEST_F(RegionGeneratorTest, InitWithoutMeshGeneratorFails) {
    auto* bare = eng.CreateObject("Bare")->AddComponent<RegionGenerator>();
    bare->SetGrid(1, 3, 3);
    EXPECT_THROW(bare->Init(), engine::GameError);
}

TEST_F(RegionGeneratorTest, CutOutOfReachReportsNothingAndChangesNothing) {
    Make(0.5f, 5, 5);
    const NodeMap before = region->map();
    region->Cut(Vector3(5, 5, 0), Vector3(10, 20, 0), 0.35f, ArmyType::Own);
    EXPECT_TRUE(events.cuts.empty());
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 5; ++y) EXPECT_EQ(region->map()(x, y), before(x, y));
}

TEST_F(RegionGeneratorTest, NodeAtTheCentreEmptiesAndNodeAtTheRadiusStays) {
    Make(0.5f, 5, 5);  // node (2, 2) at the origin, its neighbours 0.5 away
    // The middle node gets 0 / 0.5 = 0. Its neighbours lie exactly at the radius, where the ratio
    // would be 1, the value they already have.
    region->Cut(Vector3(0, 0, 0), Vector3(300, 400, 0), 0.5f, ArmyType::Own);
    EXPECT_EQ(region->map()(2, 2), 0.0f);
    EXPECT_EQ(region->map()(2, 3), 1.0f);
    EXPECT_EQ(region->map()(3, 2), 1.0f);
    EXPECT_EQ(region->map()(1, 2), 1.0f);
    ASSERT_EQ(events.cuts.size(), 1u);
    EXPECT_EQ(events.cuts[0].army, ArmyType::Own);
    EXPECT_EQ(events.cuts[0].position, Vector3(0, 0, 0));
    EXPECT_EQ(events.cuts[0].touchPosition, Vector3(300, 400, 0));
}

TEST_F(RegionGeneratorTest, SameCutTwiceReportsOnce) {
    Make(0.5f, 7, 7);
    // Two nodes are in reach: the middle one at 0.224 drops to 0.64 and the one below it at 0.316
    // to 0.90. Repeating the cut gives the same ratios, which lower nothing, so there is nothing
    // to report.
    region->Cut(Vector3(0.1f, -0.2f, 0), Vector3(1, 2, 0), 0.35f, ArmyType::Own);
    const NodeMap after = region->map();
    region->Cut(Vector3(0.1f, -0.2f, 0), Vector3(1, 2, 0), 0.35f, ArmyType::Own);
    EXPECT_EQ(events.cuts.size(), 1u);
    for (int x = 0; x < 7; ++x)
        for (int y = 0; y < 7; ++y) EXPECT_EQ(region->map()(x, y), after(x, y));
}

TEST_F(RegionGeneratorTest, EnemyCutReportsZeroVectors) {
    Make(0.5f, 5, 5, Vector3(2, 3, -0.1f));
    region->Cut(Vector3(2, 3, 0), 0.31f, ArmyType::Enemy);
    ASSERT_EQ(events.cuts.size(), 1u);
    EXPECT_EQ(events.cuts[0].army, ArmyType::Enemy);
    EXPECT_EQ(events.cuts[0].position, Vector3::zero());
    EXPECT_EQ(events.cuts[0].touchPosition, Vector3::zero());
    EXPECT_EQ(region->map()(2, 2), 0.0f);  // the cut is placed relative to the region
}

TEST_F(RegionGeneratorTest, ReportComesBeforeTheRebuild) {
    Make(1.0f, 5, 5);
    const size_t before = mesh->triangleList().size();
    // The cut reaches all nine inner nodes: the middle drops to 0, its four neighbours to 0.67 and
    // the corners to 0.94. A listener still sees the old mesh during the report, so it must not
    // read the new shape from there.
    region->Cut(Vector3(0, 0, 0), Vector3(), 1.5f, ArmyType::Own);
    ASSERT_EQ(events.cuts.size(), 1u);
    EXPECT_EQ(events.cuts[0].trianglesAtReport, before);
    EXPECT_NE(mesh->triangleList().size(), before);
}

TEST_F(RegionGeneratorTest, OverlappingCutsKeepTheSmallerRatio) {
    Make(0.5f, 7, 7);  // node (x, y) at ((x − 3) / 2, (y − 3) / 2)
    const Vector2 a(0, 0), b(0.4f, 0.3f);
    const float ra = 1.0f, rb = 0.8f;
    region->Cut(Vector3(a.x, a.y, 0), ra, ArmyType::Enemy);
    region->Cut(Vector3(b.x, b.y, 0), rb, ArmyType::Enemy);
    for (int x = 0; x < 7; ++x)
        for (int y = 0; y < 7; ++y) {
            float expected = (x == 0 || y == 0 || x == 6 || y == 6) ? 0.0f : 1.0f;
            // Node and centre are both measured from the grid's corner, hence the shift by 1.5.
            // For node (4, 3) the first cut gives 0.5 / 1 = 0.5 and the second 0.316 / 0.8 =
            // 0.395, so 0.395 stays.
            const Vector2 node(static_cast<float>(x) * 0.5f, static_cast<float>(y) * 0.5f);
            for (auto [c, r] : {std::pair{a, ra}, std::pair{b, rb}}) {
                float d = Vector2::Distance(c + Vector2(1.5f, 1.5f), node);
                if (d < r) expected = std::min(expected, d / r);
            }
            EXPECT_EQ(region->map()(x, y), expected) << x << "," << y;
        }
}

TEST_F(RegionGeneratorTest, CutAcrossTheRegionLeavesTwoPieces) {
    Make(1.0f, 9, 5);  // solid nodes x 1..7, y 1..3; column x = 4 lies at world x = 0
    // Each cut empties the node of column 4 at its centre, while columns 3 and 5, exactly one
    // radius away, stay full.
    for (float y : {-1.0f, 0.0f, 1.0f}) region->Cut(Vector3(0, y, 0), 1.0f, ArmyType::Enemy);
    for (int y = 0; y < 5; ++y) EXPECT_EQ(region->map()(4, y), 0.0f);
    EXPECT_EQ(region->map()(3, 2), 1.0f);
    EXPECT_EQ(mesh->outlineCount(), 2);
    EXPECT_EQ(mesh->pathCount(), 2);
    for (int i = 0; i < 2; ++i) {
        // The side is read from the path's first point, so the test does not depend on which piece
        // comes first.
        bool left = mesh->path(i)[0].x < 0;
        for (Vector2 p : mesh->path(i)) EXPECT_EQ(p.x < 0, left) << "path " << i;
    }
}

TEST_F(RegionGeneratorTest, StampsBelowTheRegionLogAtInit) {
    // Capturing has to start before Make, since the message is logged during Init. The inactive
    // stamp must not add a second one.
    engine::LogCapture log;
    eng.CreateObject("Stamp", object->transform())->AddComponent<Stamp>();
    auto* hidden = eng.CreateObject("Hidden", object->transform());
    hidden->AddComponent<Stamp>();
    hidden->SetActive(false);
    Make(1.0f, 3, 3);
    EXPECT_EQ(log.CountContaining(engine::LogLevel::Info, "On Stamp"), 1);
}

TEST_F(RegionGeneratorTest, CutSequencesMatchTheReference) {
    std::mt19937 rng(11);
    for (int round = 0; round < 20; ++round) {
        const int w = 3 + static_cast<int>(rng() % 18), h = 3 + static_cast<int>(rng() % 14);
        const float s = round % 2 ? 0.1f : 0.23f;
        const Vector3 at(std::uniform_real_distribution<float>(-2, 2)(rng), 1.5f, -0.1f);
        Make(s, w, h, at);
        auto columns = std::vector<std::vector<float>>(w, std::vector<float>(h));
        for (int x = 0; x < w; ++x)
            for (int y = 0; y < h; ++y) columns[x][y] = region->map()(x, y);
        // Centres range over 0.6 of the width to either side, a little past the region's half
        // extent, so some cuts can miss and exercise the case without a report.
        std::uniform_real_distribution<float> px(at.x - w * s * 0.6f, at.x + w * s * 0.6f);
        std::uniform_real_distribution<float> py(at.y - h * s * 0.6f, at.y + h * s * 0.6f);
        for (int k = 0; k < 25; ++k) {
            const Vector3 p(px(rng), py(rng), 0);
            const float radius = k % 2 ? 0.35f : 0.31f;
            // Reports pile up over all rounds, so the difference is what tells whether this cut
            // was reported.
            const size_t reportsBefore = events.cuts.size();
            region->Cut(p, Vector3(), radius, ArmyType::Own);
            const Vector3 off = region->offset();
            // Adding the offset and taking away the region's position turns the world point into
            // grid coordinates. The results are compared exactly, so a different order of these
            // operations could round differently and fail.
            bool effective =
                reference::Cut(columns, s, Vector2(p.x + off.x - at.x, p.y + off.y - at.y), radius);
            SCOPED_TRACE(testing::Message() << "round " << round << " cut " << k);
            ASSERT_EQ(events.cuts.size() - reportsBefore, effective ? 1u : 0u);
            for (int x = 0; x < w; ++x)
                for (int y = 0; y < h; ++y) ASSERT_EQ(region->map()(x, y), columns[x][y]);
            // The reference is rebuilt after cuts that missed as well, which shows that the mesh
            // still matches the map then.
            reference::RefBuild ref = reference::Build(columns, s, mesh->grassHeight());
            ASSERT_EQ(Vec(mesh->verticeList()), ref.vertices);
            ASSERT_EQ(Vec(mesh->triangleList()), ref.triangles);
            ASSERT_EQ(mesh->outlineCount(), static_cast<int>(ref.outlines.size()));
            for (int i = 0; i < mesh->pathCount(); ++i) {
                auto path = mesh->path(i);
                ASSERT_EQ(std::vector<Vector2>(path.begin(), path.end()), ref.paths[i]);
            }
        }
    }
}

}  // namespace
}  // namespace HC
