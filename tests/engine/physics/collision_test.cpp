/*
 * Checks how collision stays reach components: how often they come, what they describe and which
 * touching pairs are delivered at all. The first fixture starts each test with a soldier resting
 * on a floor, both carrying a log that copies what its callback receives. Most tests step the
 * physics world directly and compare log counts; two go through engine ticks instead, to cover the
 * frame loop and the time scale. A destroyed component goes only with the next tick, so tests tick
 * before relying on its absence. The last test uses a world of its own, where one pair of
 * colliders has two Box2D contacts.
 */
#include <gtest/gtest.h>

#include "physics_fixture.h"

using namespace engine;
using physicstest::ContactLog;

namespace {

/// A component that hears no stays.
class Quiet : public Component {
    INKFRONT_COMPONENT(Quiet)
};

/// A log that acts only on the touching of a collider on layer 5.
class LayerFiveLog : public ContactLog {
    INKFRONT_COMPONENT(LayerFiveLog)
  public:
    // The mask holds one bit per layer of the other object, so only bit 5 is set here.
    uint32_t collisionStayLayers() const override { return uint32_t{1} << 5; }
};

class CollisionTest : public physicstest::PhysicsTest {
  protected:
    // A vertical capsule standing on a floor box, pulled down by gravity.
    void SetUp() override {
        // The project settings give zero gravity, so the fixture has to turn it on.
        world().gravity({0, -10});
        floor = Wall("Floor", {0, -0.5f, 0}, {4, 1});
        floorLog = floor->gameObject()->AddComponent<ContactLog>();
        // The capsule is 0.5 high, so a centre at 0.25 puts its bottom at y = 0, which is also the
        // floor's top (-0.5 plus half of 1). They touch from the first step, which the exact stay
        // counts below rely on.
        soldier = Object("Soldier", {0, 0.25f, 0});
        body = soldier->AddComponent<Rigidbody2D>();
        capsule = soldier->AddComponent<CapsuleCollider2D>();
        capsule->size({0.2f, 0.5f});
        // Added third on purpose: the hearer bits follow the order of components, and a test below
        // expects this log at place 2.
        soldierLog = soldier->AddComponent<ContactLog>();
    }

    BoxCollider2D* floor = nullptr;
    SceneObject* soldier = nullptr;
    Rigidbody2D* body = nullptr;
    CapsuleCollider2D* capsule = nullptr;
    ContactLog* floorLog = nullptr;
    ContactLog* soldierLog = nullptr;
};

TEST_F(CollisionTest, StayIsReportedOncePerFixedStepWhileTouching) {
    Step(30);
    EXPECT_EQ(soldierLog->stayCount, 30);
    EXPECT_EQ(floorLog->stayCount, 30);
    // Enter and exit events come only from trigger callbacks, and neither collider is a trigger.
    EXPECT_TRUE(soldierLog->events.empty());
    EXPECT_FALSE(soldierLog->worldLockedInCallback);
    Step(30);  // the body falls asleep on the floor: still touching, still reported
    EXPECT_TRUE(body->IsSleeping());
    EXPECT_EQ(soldierLog->stayCount, 60);

    soldier->transform()->position({0, 3, 0});
    world().gravity({0, 0});
    body->velocity({0, 0});
    Step(5);
    EXPECT_EQ(soldierLog->stayCount, 60) << "no stays once apart";
}

TEST_F(CollisionTest, CollisionDescribesTheOtherPartyAndPointsAwayFromIt) {
    Step();
    ASSERT_FALSE(soldierLog->stays.empty());
    // The logged copy has its contacts cleared, since that span is valid only during the callback;
    // the points are read from lastPoints instead.
    const Collision2D& seen = soldierLog->stays.back();
    EXPECT_EQ(seen.collider, floor);
    EXPECT_EQ(seen.otherCollider, capsule);
    EXPECT_EQ(seen.gameObject, floor->gameObject());
    // The floor is a collider without a body, so the other party's rigidbody is null.
    EXPECT_EQ(seen.rigidbody, nullptr);
    EXPECT_EQ(seen.otherRigidbody, body);
    ASSERT_FALSE(soldierLog->lastPoints.empty());
    for (const ContactPoint2D& p : soldierLog->lastPoints) {
        EXPECT_NEAR(p.normal.x, 0, 1e-4f);
        EXPECT_NEAR(p.normal.y, 1, 1e-4f) << "from the floor toward the soldier";
        EXPECT_NEAR(p.point.y, 0, 0.02f);
    }

    const Collision2D& floorSeen = floorLog->stays.back();
    EXPECT_EQ(floorSeen.collider, capsule);
    EXPECT_EQ(floorSeen.gameObject, soldier);
    EXPECT_EQ(floorSeen.rigidbody, body);
    ASSERT_FALSE(floorLog->lastPoints.empty());
    EXPECT_NEAR(floorLog->lastPoints[0].normal.y, -1, 1e-4f);
}

TEST_F(CollisionTest, PairIsDeliveredWhileEitherSideHasAComponentThatHearsStays) {
    EXPECT_TRUE(soldier->hearsCollisionStay());
    EXPECT_FALSE(body->hearsCollisionStay()) << "a body does not override the callback";
    eng.Destroy(soldierLog);
    eng.Tick();  // the component goes at the end of the frame
    EXPECT_FALSE(soldier->hearsCollisionStay());
    // Read after the tick, because a tick can run fixed steps of its own and add stays.
    const int heardByFloor = floorLog->stayCount;
    Step(3);
    EXPECT_EQ(floorLog->stayCount, heardByFloor + 3) << "the floor alone still hears the pair";

    eng.Destroy(floorLog);
    eng.Tick();
    EXPECT_FALSE(floor->gameObject()->hearsCollisionStay());
    Step(3);  // nobody hears the pair now
    // The capsule already rests on the floor when this log arrives, so a hearer need not be
    // present when the touching begins.
    auto* late = soldier->AddComponent<ContactLog>();
    Step(2);
    EXPECT_EQ(late->stayCount, 2) << "a hearer added later hears the next steps";
}

TEST_F(CollisionTest, APairIsLeftOutWhenNoHearerListensForTheOtherSidesLayer) {
    eng.Destroy(soldierLog);
    eng.Destroy(floorLog);
    eng.Tick();
    auto* narrow = soldier->AddComponent<LayerFiveLog>();
    EXPECT_FALSE(soldier->hearsCollisionStayFrom(floor->gameObject()->layer()));
    EXPECT_TRUE(soldier->hearsCollisionStayFrom(5));
    EXPECT_TRUE(soldier->hearsCollisionStayFrom(40)) << "beyond the bits, every hearer hears";
    Step(3);
    EXPECT_EQ(narrow->stayCount, 0) << "the floor's layer is not heard";

    // The layer changes while the two are touching, and the very next step must already go by the
    // new one.
    floor->gameObject()->layer(5);
    Step(3);
    EXPECT_EQ(narrow->stayCount, 3);
    EXPECT_EQ(narrow->stays.back().gameObject, floor->gameObject());

    // A hearer of every layer on the other side has the pair delivered to both.
    floor->gameObject()->layer(0);
    // The mask decides whether a pair is delivered, not who receives it. With the floor back on
    // layer 0 the narrow log alone would get nothing, yet its count goes from 3 to 5 because the
    // floor's log wants the pair.
    auto* everything = floor->gameObject()->AddComponent<ContactLog>();
    Step(2);
    EXPECT_EQ(everything->stayCount, 2);
    EXPECT_EQ(narrow->stayCount, 5);
}

TEST_F(CollisionTest, HearerBitsFollowTheComponentsPlacesAsTheyComeAndGo) {
    // The soldier holds [Rigidbody2D, CapsuleCollider2D, ContactLog].
    EXPECT_EQ(soldier->collisionStayHearers(), uint64_t{0b100});
    auto* quiet = soldier->AddComponent<Quiet>();
    auto* second = soldier->AddComponent<ContactLog>();
    // The quiet component takes place 3 and sets no bit; the second log takes place 4, giving bits
    // 2 and 4.
    EXPECT_EQ(soldier->collisionStayHearers(), uint64_t{0b10100});
    Step(2);
    EXPECT_EQ(soldierLog->stayCount, 2);
    EXPECT_EQ(second->stayCount, 2);

    eng.Destroy(quiet);  // the places after it move up by one
    eng.Tick();
    // The second log moved from place 4 to 3, so its bit must move too, or its stays would stop.
    EXPECT_EQ(soldier->collisionStayHearers(), uint64_t{0b1100});

    // Past the last bit, one bit stands for every place from there on.
    while (soldier->components().size() < SceneObject::kLastHearerBit)
        soldier->AddComponent<Quiet>();
    std::vector<ContactLog*> late;
    // The first of these lands exactly at place kLastHearerBit and the other two beyond it, so all
    // three share that one bit.
    for (int i = 0; i < 3; ++i) late.push_back(soldier->AddComponent<ContactLog>());
    EXPECT_EQ(soldier->collisionStayHearers(),
              (uint64_t{1} << SceneObject::kLastHearerBit) | uint64_t{0b1100});
    const int before = second->stayCount;
    Step(1);
    EXPECT_EQ(second->stayCount, before + 1);
    // A shared bit must still lead to every hearer behind it, not just the first.
    for (ContactLog* log : late) EXPECT_EQ(log->stayCount, 1);
}

TEST_F(CollisionTest, EngineTicksReportAStayInEveryFixedStep) {
    eng.Run(60);
    // Fifty fixed steps over sixty ticks means some ticks run none, so stays must follow fixed
    // steps, not frames.
    EXPECT_EQ(eng.fixedStepCount(), 50);
    EXPECT_EQ(soldierLog->stayCount, 50);
}

TEST_F(CollisionTest, NoStaysWhileTheTimeScaleIsZero) {
    eng.timeScale(0);
    eng.Run(30);
    EXPECT_EQ(soldierLog->stayCount, 0);
}

TEST_F(CollisionTest, TwoBodiesPushEachOtherApart) {
    world().gravity({0, 0});
    Rigidbody2D* a = Ball("A", {5, 0, 0}, 0.25f, {1, 0});
    Rigidbody2D* b = Ball("B", {6, 0, 0}, 0.25f, {-1, 0});
    auto* logA = a->gameObject()->AddComponent<ContactLog>();
    Step(50);
    // The discs touch at a centre distance of 0.25 + 0.25 = 0.5; the 0.01 less allows for slight
    // overlap in the solver.
    EXPECT_GE(b->position().x - a->position().x, 0.49f);
    EXPECT_GT(logA->stayCount, 0);
    EXPECT_EQ(logA->stays.back().gameObject->name(), "B");
}

}  // namespace

namespace {

// Starts without the soldier and floor, so the Box2D contact list counted below holds only what
// the test creates.
class OutlineCornerTest : public physicstest::PhysicsTest {};

TEST_F(OutlineCornerTest, BodyInACornerTouchingTwoEdgesGetsOneStayPerStep) {
    // One L-shaped outline: the body is pushed into its inner corner, against two edges of the
    // same Box2D chain at once.
    SceneObject* region = Object("Region", {0, 0, 0});
    auto* polygon = region->AddComponent<PolygonCollider2D>();
    polygon->pathCount(1);
    polygon->SetPath(0, std::vector<Vector2>{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
    world().gravity({-5, -5});
    Rigidbody2D* ball = Ball("Ball", {1.5f, 1.5f, 0}, 0.2f);
    // Ball() switches gravity off for its body, and here gravity does the pushing.
    ball->gravityScale(1);
    auto* log = ball->gameObject()->AddComponent<ContactLog>();
    Step(50);
    // The inner corner is at (1, 1), so a disc of radius 0.2 against both edges rests at 1 + 0.2
    // on each axis.
    EXPECT_NEAR(ball->position().x, 1.2f, 0.02f);
    EXPECT_NEAR(ball->position().y, 1.2f, 0.02f);
    int touching = 0;
    for (b2Contact* c = world().box2d().GetContactList(); c; c = c->GetNext())
        if (c->IsTouching()) ++touching;
    // Without two contacts the single stay per step below would prove nothing about merging them,
    // so the test stops here.
    ASSERT_EQ(touching, 2) << "one Box2D contact per edge";
    const int before = log->stayCount;
    Step(10);
    EXPECT_EQ(log->stayCount - before, 10);
    EXPECT_EQ(log->lastPoints.size(), 2u) << "the points of both edges in one collision";
}

}  // namespace
