/*
 * Asks the physics world what a ray or a point meets, and checks the names, order and distances of
 * the hits. A collider is treated as a flat shape in the plane of its object's z: a ray is tested
 * where it crosses that plane, while a point test ignores z. RayQueryTest shares one scene of
 * stacked shapes, which its tests edit and query again, mostly without a step in between. The
 * capsule tests at the end start from an empty world and place their own shapes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "physics_fixture.h"

using namespace engine;
using physicstest::ContactLog;

namespace {

// Corners of a square around the origin, counter-clockwise; `half` is half the side, so Square(2)
// spans -2 to 2 on both axes.
std::vector<Vector2> Square(float half) {
    return {{-half, -half}, {half, -half}, {half, half}, {-half, half}};
}

// Keeps the order of the hits, so comparing the names also checks the sorting.
std::vector<std::string> Names(const std::vector<RaycastHit2D>& hits) {
    std::vector<std::string> out;
    for (const auto& h : hits) out.push_back(h.transform()->gameObject()->name());
    return out;
}

class RayQueryTest : public physicstest::PhysicsTest {
  protected:
    // A square region with a square hole at z = 0, a disc above it (nearer the camera at
    // z = -1) over the region's solid ring, and a big ground box below it at z = 2.
    void SetUp() override {
        SceneObject* region = Object("Region", {0, 0, 0});
        polygon = region->AddComponent<PolygonCollider2D>();
        // The count comes first, because SetPath throws for an index that is not below it. The
        // second path lies inside the first and so cuts a hole, leaving a ring between 1 and 2
        // units from the centre.
        polygon->pathCount(2);
        polygon->SetPath(0, Square(2));
        polygon->SetPath(1, Square(1));
        disc = Object("Disc", {1.5f, 0, -1})->AddComponent<CircleCollider2D>();
        disc->radius(0.3f);
        ground = Wall("Ground", {0, 0, 2}, {6, 6});
        // The other two shapes stay off this layer, so a mask can pick out the ground or leave it
        // out.
        ground->gameObject()->layer(eng.NameToLayer("Ground"));
    }
    // Looks along +z from z = -5, so the distance to a plane is its z plus 5: 4 for the disc, 5
    // for the region and 7 for the ground. A mask of -1 has every bit set and lets all layers
    // through.
    std::vector<RaycastHit2D> Down(float x, float y, float distance = kInf, int mask = -1) {
        return world().GetRayIntersectionAll(Ray({x, y, -5}, {0, 0, 1}), distance, mask);
    }

    static constexpr float kInf = std::numeric_limits<float>::infinity();
    PolygonCollider2D* polygon = nullptr;
    CircleCollider2D* disc = nullptr;
    BoxCollider2D* ground = nullptr;
};

TEST_F(RayQueryTest, HitsComeNearestFirstAndTheHoleIsNotInside) {
    struct Case {
        float x, y;
        std::vector<std::string> expected;
    };
    // The disc covers x from 1.2 to 1.8 on the axis, the ring runs from 1 to 2, and the ground
    // reaches 3.
    const Case cases[] = {
        {1.5f, 0, {"Disc", "Region", "Ground"}},  // over the ring, under the disc
        {0, 0, {"Ground"}},                       // in the hole
        {-1.5f, 0.5f, {"Region", "Ground"}},      // ring only
        {2.5f, 0, {"Ground"}},                    // outside the outer path
        {4, 0, {}},                               // outside everything
    };
    for (const Case& c : cases) {
        auto hits = Down(c.x, c.y);
        EXPECT_EQ(Names(hits), c.expected) << "at " << c.x << ", " << c.y;
        for (size_t i = 1; i < hits.size(); ++i) EXPECT_LE(hits[i - 1].distance, hits[i].distance);
    }
    auto hits = Down(1.5f, 0);
    // An ASSERT, since the lines below index the hits and must not run on a shorter list.
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_FLOAT_EQ(hits[0].distance, 4);
    EXPECT_FLOAT_EQ(hits[1].distance, 5);
    EXPECT_FLOAT_EQ(hits[2].distance, 7);
    EXPECT_FLOAT_EQ(hits[1].point.x, 1.5f);
}

TEST_F(RayQueryTest, DistanceDirectionAndLayerMaskLimitTheHits) {
    // The limit of 4.5 falls between the disc at 4 and the region at 5; 3.9 stops short of both.
    EXPECT_EQ(Names(Down(1.5f, 0, 4.5f)), (std::vector<std::string>{"Disc"}));
    EXPECT_EQ(Names(Down(1.5f, 0, 3.9f)), std::vector<std::string>{});
    // A mask holds one bit per layer number, so its complement means every layer but Ground.
    const int groundOnly = 1 << eng.NameToLayer("Ground");
    EXPECT_EQ(Names(Down(1.5f, 0, kInf, groundOnly)), (std::vector<std::string>{"Ground"}));
    EXPECT_EQ(Names(Down(1.5f, 0, kInf, ~groundOnly)),
              (std::vector<std::string>{"Disc", "Region"}));
    auto up = world().GetRayIntersectionAll(Ray({1.5f, 0, -5}, {0, 0, -1}));
    EXPECT_TRUE(up.empty()) << "every plane lies behind the ray";
    auto along = world().GetRayIntersectionAll(Ray({1.5f, 0, 0}, {1, 0, 0}));
    EXPECT_TRUE(along.empty()) << "a ray in a plane crosses none";
    // Starts at z = 0.5, already past the disc and the region, so just the ground at z = 2 is
    // still ahead.
    auto fromInside = world().GetRayIntersectionAll(Ray({1.5f, 0, 0.5f}, {0, 0, 1}));
    EXPECT_EQ(Names(fromInside), (std::vector<std::string>{"Ground"}));
}

TEST_F(RayQueryTest, LayerMaskQueriesFollowLayerChangesJoinsAndLeavesAtOnce) {
    const int ghostOnly = 1 << eng.NameToLayer("Ghost");
    // Nothing is on Ghost yet. Asking first also makes sure that an answer kept from this query
    // would show up as a wrong one after the changes below.
    EXPECT_TRUE(Down(1.5f, 0, kInf, ghostOnly).empty());
    disc->gameObject()->layer(eng.NameToLayer("Ghost"));
    EXPECT_EQ(Names(Down(1.5f, 0, kInf, ghostOnly)), (std::vector<std::string>{"Disc"}))
        << "a layer change is seen without a step";
    // Lies at z = 1, behind the disc at -1, so it must come second in the list.
    BoxCollider2D* late = Wall("Late", {1.5f, 0, 1}, {0.5f, 0.5f});
    late->gameObject()->layer(eng.NameToLayer("Ghost"));
    EXPECT_EQ(Names(Down(1.5f, 0, kInf, ghostOnly)), (std::vector<std::string>{"Disc", "Late"}));
    disc->gameObject()->SetActive(false);
    EXPECT_EQ(Names(Down(1.5f, 0, kInf, ghostOnly)), (std::vector<std::string>{"Late"}))
        << "a collider that left is not met";
    // Many colliders on the layers: the same answers through the broad phase.
    for (int i = 0; i < 40; ++i)
        Wall("Crowd", {-2.5f + 0.1f * static_cast<float>(i), 2.5f, 1}, {0.05f, 0.05f})
            ->gameObject()
            ->layer(eng.NameToLayer("Ghost"));
    // The crowd runs along y = 2.5 from x = -2.5 to 1.4, far from this ray, and must not add hits
    // here.
    EXPECT_EQ(Names(Down(1.5f, 0, kInf, ghostOnly)), (std::vector<std::string>{"Late"}));
    // The boxes are 0.05 wide and 0.1 apart, so they leave gaps and this ray meets exactly one of
    // the forty.
    EXPECT_EQ(Names(Down(-2.5f, 2.5f, kInf, ghostOnly)), (std::vector<std::string>{"Crowd"}));
}

TEST_F(RayQueryTest, SlantedRayMeetsEachColliderWhereItCrossesItsPlane) {
    // From (0, 0, -5) along (1.5, 0, 4): x = 1.5 at z = -1, 1.875 at z = 0, 2.625 at z = 2.
    Ray ray({0, 0, -5}, {1.5f, 0, 4});
    // The three crossings fall on the disc's centre, in the ring between 1 and 2, and inside the
    // ground's edge at 3.
    auto hits = world().GetRayIntersectionAll(ray);
    ASSERT_EQ(Names(hits), (std::vector<std::string>{"Disc", "Region", "Ground"}));
    EXPECT_NEAR(hits[1].point.x, 1.875f, 1e-4f);
    // The distance is in world units, not in multiples of the direction given. The direction is
    // about 4.272 long and needs 5/4 of itself to reach z = 0, which makes about 5.34.
    EXPECT_NEAR(hits[1].distance, 5.0f / 4.0f * std::sqrt(1.5f * 1.5f + 16), 1e-3f);
    // Steeper: x = 0.6 at z = 0, inside the hole; 0.84 at z = 2.
    auto steep = world().GetRayIntersectionAll(Ray({0, 0, -5}, {0.6f, 0, 5}));
    EXPECT_EQ(Names(steep), (std::vector<std::string>{"Ground"}));
}

TEST_F(RayQueryTest, PathEditsAreSeenByTheNextQuery) {
    // No step or sync follows the edits in this test, so the query itself has to see the new
    // paths.
    polygon->SetPath(1, Square(1.8f));  // the hole grows over x = 1.5
    EXPECT_EQ(Names(Down(1.5f, 0)), (std::vector<std::string>{"Disc", "Ground"}));
    polygon->pathCount(1);  // no hole at all
    EXPECT_EQ(Names(Down(0, 0)), (std::vector<std::string>{"Region", "Ground"}));
    // With no paths left the region has no inside, so it drops out of the hits although the
    // collider still exists.
    polygon->pathCount(0);
    EXPECT_EQ(Names(Down(0, 0)), (std::vector<std::string>{"Ground"}));
    // SetPath does not grow the list: with a count of 0 even index 0 is out of range.
    EXPECT_THROW(polygon->SetPath(0, Square(1)), std::out_of_range);
}

TEST_F(RayQueryTest, PathsDroppedAndAddedAgainComeBackEmpty) {
    polygon->pathCount(1);
    EXPECT_EQ(Names(Down(0, 0)), (std::vector<std::string>{"Region", "Ground"}));
    polygon->pathCount(2);  // the hole's old points are not its points again
    EXPECT_TRUE(polygon->GetPath(1).empty());
    // An empty path cuts no hole, so the centre still counts as inside the region.
    EXPECT_EQ(Names(Down(0, 0)), (std::vector<std::string>{"Region", "Ground"}));
    polygon->SetPath(1, Square(0.5f));
    EXPECT_EQ(Names(Down(0, 0)), (std::vector<std::string>{"Ground"}));
    // At 0.7 the ray is outside the new hole of 0.5 but would have been inside the old one of 1,
    // so this tells the two apart.
    EXPECT_EQ(Names(Down(0.7f, 0)), (std::vector<std::string>{"Region", "Ground"}));
}

TEST_F(RayQueryTest, TriggersAndMovedCollidersAreFound) {
    // Being a trigger changes how bodies meet the disc, not whether a query finds it.
    disc->isTrigger(true);
    disc->transform()->position({-1.5f, 0, -1});
    Step();  // the static disc follows its transform at the step
    EXPECT_EQ(Names(Down(-1.5f, 0)), (std::vector<std::string>{"Disc", "Region", "Ground"}));
    EXPECT_EQ(Names(Down(1.5f, 0)), (std::vector<std::string>{"Region", "Ground"}));
}

TEST_F(RayQueryTest, UnsimulatedBodiesAreNotFound) {
    // Set at 2.6, outside the region's edge at 2 but over the ground, which reaches 3, so the
    // ground remains as a hit once the ball is gone.
    Rigidbody2D* ball = Ball("Ball", {-2.6f, 2.6f, -2}, 0.2f);
    EXPECT_EQ(Names(Down(-2.6f, 2.6f)), (std::vector<std::string>{"Ball", "Ground"}));
    ball->simulated(false);
    EXPECT_EQ(Names(Down(-2.6f, 2.6f)), (std::vector<std::string>{"Ground"}));
    // The collider's own point test follows its body as well, even though the point is the disc's
    // centre.
    EXPECT_FALSE(ball->GetComponent<CircleCollider2D>()->OverlapPoint({-2.6f, 2.6f}));
}

TEST_F(RayQueryTest, OverlapPointIgnoresDepth) {
    std::vector<Collider2D*> found;
    world().OverlapPointAll({1.5f, 0}, PhysicsWorld::kAllLayers, found);
    // The list is in the order SetUp made the colliders, not by depth: the disc is nearest the
    // camera yet comes second.
    EXPECT_EQ(found, (std::vector<Collider2D*>{polygon, disc, ground}));
    // The origin is in the region's hole and off the disc, which leaves the ground.
    EXPECT_EQ(world().OverlapPoint({0, 0}), ground);
    EXPECT_EQ(world().OverlapPoint({9, 9}), nullptr);
    EXPECT_TRUE(polygon->OverlapPoint({-1.5f, 0}));
    EXPECT_FALSE(polygon->OverlapPoint({0, 0}));
}

TEST_F(RayQueryTest, OutlinesBlockBodiesFromTheOutsideAndInsideTheHole) {
    // Solid along its outlines: a body in the hole stays in, one outside stays out.
    ground->enabled(false);
    // The ground is switched off above because its box covers the paths of both balls and would
    // block them. Unhindered, each ball would travel about 3.6 units in the 60 steps. The outlines
    // should instead stop the inner one near 0.8, its radius short of the hole's edge at 1, and
    // the outer one near 2.2.
    Rigidbody2D* inside = Ball("Inside", {0, 0, 0}, 0.2f, {3, 0});
    Rigidbody2D* outside = Ball("Outside", {3, 1.5f, 0}, 0.2f, {-3, 0});
    auto* insideLog = inside->gameObject()->AddComponent<ContactLog>();
    Step(60);
    EXPECT_LT(inside->position().x, 1.0f);
    EXPECT_GT(outside->position().x, 2.0f);
    EXPECT_GT(insideLog->stayCount, 0);
    // Names the collider that held the ball, so a stop caused by the disc would not pass.
    EXPECT_EQ(insideLog->stays.back().collider, polygon);
}

TEST(RayQueryEmptyWorld, NoCollidersNoHitsNoCrash) {
    // Without project settings to load, this engine needs no assets folder of its own.
    Engine eng{EngineOptions{.loadProjectSettings = false}};
    auto& world = eng.GetSystem<PhysicsWorld>();
    EXPECT_TRUE(world.GetRayIntersectionAll(Ray({0, 0, -1}, {0, 0, 1})).empty());
    // A direction of zero length must give an empty answer too, not an error.
    EXPECT_TRUE(world.GetRayIntersectionAll(Ray({0, 0, -1}, {0, 0, 0})).empty());
    EXPECT_EQ(world.OverlapPoint({0, 0}), nullptr);
    SceneObject* o = eng.CreateObject("Gone");
    o->AddComponent<BoxCollider2D>();
    // The box is found straight after it is added, with its default size and without a step.
    EXPECT_EQ(world.GetRayIntersectionAll(Ray({0, 0, -1}, {0, 0, 1})).size(), 1u);
    o->SetActive(false);
    EXPECT_TRUE(world.GetRayIntersectionAll(Ray({0, 0, -1}, {0, 0, 1})).empty());
    EXPECT_TRUE(Physics2D::GetRayIntersectionAll(Ray({0, 0, -1}, {0, 0, 1})).empty());
}

}  // namespace

namespace {

// Adds nothing to the base; it gives these tests a world without the region, disc and ground, so
// hits can be counted exactly. Names is still in reach, as unnamed namespaces in one source file
// are the same namespace.
class CapsuleQueryTest : public physicstest::PhysicsTest {};

// Upright, the cap is a circle of radius 0.1 around (0, 0.2). The point (0.0707, 0.27) is about
// 0.0995 from that centre and so inside, while (0.09, 0.29) is about 0.127 away and outside. Lying
// down, the shape is a disc of radius 0.3, which takes in 0.29 and leaves out 0.31.
TEST_F(CapsuleQueryTest, PointTestsUseTheExactCapsuleTurnedWithItsObject) {
    struct Case {
        CapsuleDirection2D direction;
        float turnZ;
        Vector2 point;
        bool inside;
    };
    // Size (0.2, 0.6): radius 0.1, core segment from y = -0.2 to 0.2 when upright.
    const Case cases[] = {
        {CapsuleDirection2D::Vertical, 0, {0, 0.29f}, true},        // cap tip
        {CapsuleDirection2D::Vertical, 0, {0.0707f, 0.27f}, true},  // on the round, off the octagon
        {CapsuleDirection2D::Vertical, 0, {0.09f, 0.29f}, false},   // the box corner is not in
        {CapsuleDirection2D::Vertical, 0, {0.12f, 0}, false},
        // Lying down, the width 0.6 is the diameter and the length 0.2 is not above it: a disc.
        {CapsuleDirection2D::Horizontal, 0, {0, 0.29f}, true},
        {CapsuleDirection2D::Horizontal, 0, {0.31f, 0}, false},
        {CapsuleDirection2D::Vertical, 90, {0.29f, 0}, true},  // turned about z: lying down
        {CapsuleDirection2D::Vertical, 90, {0, 0.29f}, false},
    };
    for (const Case& c : cases) {
        SceneObject* o = Object("Capsule", {0, 0, 0});
        o->transform()->localEulerAngles({0, 0, c.turnZ});
        auto* capsule = o->AddComponent<CapsuleCollider2D>();
        capsule->size({0.2f, 0.6f});
        capsule->direction(c.direction);
        EXPECT_EQ(capsule->OverlapPoint(c.point), c.inside)
            << "turn " << c.turnZ << " point " << c.point.x << ", " << c.point.y;
        // The ray query must agree with the point test, so one expected value serves both.
        auto hits = world().GetRayIntersectionAll(Ray({c.point.x, c.point.y, -1}, {0, 0, 1}));
        EXPECT_EQ(hits.size(), c.inside ? 1u : 0u);
        // Every case puts its capsule at the origin, so the last one has to leave before the next
        // is counted.
        o->SetActive(false);
    }
}

TEST_F(CapsuleQueryTest, TiltTowardTheCameraIsIgnored) {
    // A soldier stands with local Euler (-90, 0, 0): its capsule still lies in x, y.
    SceneObject* o = Object("Soldier", {1, 1, -0.005f});
    // Taken in full, this turn would lay the capsule's long axis along z and leave it no height in
    // y.
    o->transform()->localEulerAngles({-90, 0, 0});
    o->AddComponent<CapsuleCollider2D>()->size({0.2f, 0.6f});
    // The point is 0.25 above the centre, which is inside only if the upright half-length of 0.3
    // is kept.
    EXPECT_EQ(Names(world().GetRayIntersectionAll(Ray({1, 1.25f, -1}, {0, 0, 1}))),
              (std::vector<std::string>{"Soldier"}));
    // The point is 0.2 to the side, beyond the radius of 0.1, so the width has not grown either.
    EXPECT_TRUE(world().GetRayIntersectionAll(Ray({1.2f, 1, -1}, {0, 0, 1})).empty());
}

}  // namespace
