// The drawn line: recording points, placement points and the line component.
#include "game/drawing/draw_line.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/line_renderer.h"
#include "game/definitions/draw_events.h"

namespace HC {
namespace {

using engine::Vector2;
using engine::Vector3;

// Feeds positions to a DrawLine and checks the points it records, the placements it reports
// through IDrawEvents and what reaches the LineRenderer. The fixture first gives the line its
// renderer and look callback, then binds this recorder. Each UpdateDrawLine call measures from two
// separate references: the last recorded point, for the dead zone, and the last placement, for the
// spacing passed in. Both begin at the origin, so the first call is measured as well. Recorded
// points are copied to the renderer by UpdateFromController.
class PlacementRecorder : public IDrawEvents {
  public:
    std::vector<Vector3> placements;
    size_t pointsAtPlacement = 0;
    // Must be set before the first placement, which dereferences it unchecked. The type is
    // qualified because the method DrawLine below hides the class name in this scope.
    const HC::DrawLine* line = nullptr;
    void DrawLine(Vector3 drawPosition) override {
        placements.push_back(drawPosition);
        pointsAtPlacement = line->drawLinePositionList().size();
    }
    void CutRegion(ArmyType, Vector3, Vector3) override {}
};

class DrawLineTest : public ::testing::Test {
  protected:
    engine::Engine eng{engine::EngineOptions{}};
    engine::LineRenderer* renderer = eng.CreateObject("Line")->AddComponent<engine::LineRenderer>();
    DrawLine line;
    PlacementRecorder events;
    std::vector<bool> looks;

    void SetUp() override {
        line.Init(renderer, [this](bool enemy) { looks.push_back(enemy); });
        events.line = &line;
        line.Bind(&events);
    }
};

TEST_F(DrawLineTest, MovesWithinTheDeadZoneRecordNothing) {
    // One unit from the origin, past both the dead zone and the spacing, so it is recorded and
    // placed and becomes the reference for the cases below.
    line.UpdateDrawLine(Vector2(1, 0), 0.2f);
    ASSERT_EQ(line.drawLinePositionList().size(), 1u);
    struct Case {
        Vector2 to;
        bool recorded;
    };
    // 0.05 from the last point or less: nothing, even past the spacing from the last placement.
    for (Case c :
         {Case{{1.05f, 0}, false}, Case{{1.0f, 0.04f}, false}, Case{{1.0f, 0.06f}, true}}) {
        const size_t before = line.drawLinePositionList().size();
        // With a spacing of 0 only the dead zone can hold a move back. Refused moves leave the
        // reference at (1, 0), so each case is measured from there: 0.05, 0.04, then 0.06.
        line.UpdateDrawLine(c.to, 0.0f);
        EXPECT_EQ(line.drawLinePositionList().size() - before, c.recorded ? 1u : 0u) << c.to.y;
    }
    EXPECT_EQ(events.placements.size(), 2u);  // the first point and the recorded one
}

TEST_F(DrawLineTest, PositionsAreClampedToTheDrawArea) {
    line.UpdateDrawLine(Vector2(150, -130), 0.2f);
    ASSERT_EQ(line.drawLinePositionList().size(), 1u);
    // Each axis is clamped by itself, so (150, -130) lands in the corner (100, -100) and is not
    // scaled back along its direction.
    EXPECT_EQ(line.drawLinePositionList()[0], Vector3(100, -100, 0));
    line.UpdateDrawLine(Vector2(-250, 400), 0.2f);
    EXPECT_EQ(line.drawLinePositionList()[1], Vector3(-100, 100, 0));
}

TEST_F(DrawLineTest, OnePlacementPerCallFromTheLastPlacementPoint) {
    line.UpdateDrawLine(Vector2(0.1f, 0), 0.2f);  // nearer the origin than the spacing
    EXPECT_TRUE(events.placements.empty());
    // 5 is 25 times the spacing, yet only the end point is placed; nothing is filled in along the
    // way.
    line.UpdateDrawLine(Vector2(5.0f, 0), 0.2f);  // a long jump places one actor
    ASSERT_EQ(events.placements.size(), 1u);
    EXPECT_EQ(events.placements[0], Vector3(5, 0, 0));
    EXPECT_EQ(events.pointsAtPlacement, 1u);       // reported before the point is recorded
    line.UpdateDrawLine(Vector2(5.15f, 0), 0.2f);  // 0.15 from the placement: none
    EXPECT_EQ(events.placements.size(), 1u);
    // Measured from the placement at (5, 0), not from the recorded point at (5.15, 0) nor along
    // the path drawn.
    line.UpdateDrawLine(Vector2(5.0f, 0.25f), 0.2f);  // straight distance 0.25: one
    EXPECT_EQ(events.placements.size(), 2u);
}

TEST_F(DrawLineTest, ClearReturnsBothReferencePointsToTheOrigin) {
    line.UpdateDrawLine(Vector2(3, 3), 0.2f);
    line.UpdateFromController();
    EXPECT_EQ(renderer->positionCount(), 1);
    line.ClearDrawLine();
    EXPECT_TRUE(line.drawLinePositionList().empty());
    EXPECT_EQ(renderer->positionCount(), 0);
    // From the origin again: a point 0.04 away is inside the dead zone, 0.15 away places nothing.
    line.UpdateDrawLine(Vector2(0.04f, 0), 0.2f);
    EXPECT_TRUE(line.drawLinePositionList().empty());
    // Far enough from the origin to be recorded, but short of the 0.2 spacing. The single
    // placement counted is the one at (3, 3) from before the clear.
    line.UpdateDrawLine(Vector2(0.15f, 0), 0.2f);
    EXPECT_EQ(line.drawLinePositionList().size(), 1u);
    EXPECT_EQ(events.placements.size(), 1u);
    // 0.15 from the last recorded point but 0.3 from the origin, which is still the placement
    // reference, so it places.
    line.UpdateDrawLine(Vector2(0.3f, 0), 0.2f);
    EXPECT_EQ(events.placements.size(), 2u);
}

TEST_F(DrawLineTest, FrameUpdateCopiesEveryPointInOrder) {
    line.UpdateFromController();
    EXPECT_EQ(renderer->positionCount(), 0);
    for (float x : {1.0f, 2.0f, 3.0f}) line.UpdateDrawLine(Vector2(x, 1), 0.2f);
    line.UpdateFromController();
    EXPECT_EQ(renderer->positions(), line.drawLinePositionList());
}

TEST_F(DrawLineTest, LookSwitchReachesTheViewOnlyOnceBound) {
    // Never given to Init, so it has no renderer or callback.
    DrawLine unbound;
    unbound.ChangeLineMaterial(true);  // no callback yet: nothing happens
    line.ChangeLineMaterial(true);
    line.ChangeLineMaterial(false);
    EXPECT_EQ(looks, (std::vector<bool>{true, false}));
}

TEST_F(DrawLineTest, NonFinitePositionsAreIgnored) {
    line.UpdateDrawLine(Vector2(std::numeric_limits<float>::quiet_NaN(), 1), 0.2f);
    // The check has to come before the clamp, which would turn an infinite y into 100 and record a
    // point on the edge.
    line.UpdateDrawLine(Vector2(1, std::numeric_limits<float>::infinity()), 0.2f);
    EXPECT_TRUE(line.drawLinePositionList().empty());
    EXPECT_TRUE(events.placements.empty());
}

}  // namespace
}  // namespace HC
