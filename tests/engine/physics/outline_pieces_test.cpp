// A region outline is built as chain pieces: a changed outline replaces only the pieces whose
// edges changed, and a body meets the pieces exactly as it would meet the whole loop.
#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/physics/fixture_builder.h"
#include "physics_fixture.h"

namespace {

using namespace engine;
using physicstest::ContactLog;

constexpr float kLeft = -6, kRight = 6, kVertexStep = 0.05f;

/// A block below y = 0 whose top runs from right to left through a vertex every 0.05 units,
/// on y = sag · x² (a bowl; straight when `sag` is 0). Counter-clockwise, as an outer outline.
std::vector<Vector2> Floor(float sag) {
    std::vector<Vector2> path{{kLeft, -1}, {kRight, -1}};
    const int steps = static_cast<int>(std::lround((kRight - kLeft) / kVertexStep));
    for (int i = steps; i >= 0; --i) {
        const float x = kLeft + kVertexStep * static_cast<float>(i);
        path.push_back({x, sag * x * x});
    }
    return path;
}

std::vector<b2Fixture*> FixturesOf(b2World& world, const Collider2D* collider) {
    std::vector<b2Fixture*> fixtures;
    for (b2Body* b = world.GetBodyList(); b; b = b->GetNext())
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext())
            if (f->GetUserData().pointer == reinterpret_cast<uintptr_t>(collider))
                fixtures.push_back(f);
    return fixtures;
}

// Box2D reuses the memory of a destroyed fixture for the next one, so a kept fixture is told
// from a new one by a mark: a friction no fixture is built with.
constexpr float kMark = 0.123f;
void Mark(const std::vector<b2Fixture*>& fixtures) {
    for (b2Fixture* f : fixtures) f->SetFriction(kMark);
}
size_t CountMarked(const std::vector<b2Fixture*>& fixtures) {
    return static_cast<size_t>(std::count_if(
        fixtures.begin(), fixtures.end(), [](b2Fixture* f) { return f->GetFriction() == kMark; }));
}

class OutlinePiecesTest : public physicstest::PhysicsTest {
  protected:
    PolygonCollider2D* Region(const std::vector<Vector2>& path, bool trigger = false) {
        SceneObject* o = Object("Region", {0, 0, 0});
        auto* polygon = o->AddComponent<PolygonCollider2D>();
        polygon->isTrigger(trigger);
        polygon->pathCount(1);
        polygon->SetPath(0, path);
        world().SyncTransforms();
        return polygon;
    }
    std::vector<b2Fixture*> Fixtures(const Collider2D* c) { return FixturesOf(world().box2d(), c); }
    /// The Box2D contacts touching a fixture of `c`.
    std::set<b2Contact*> Touching(const Collider2D* c) {
        std::set<b2Contact*> contacts;
        for (b2Contact* k = world().box2d().GetContactList(); k; k = k->GetNext())
            if (k->IsTouching() &&
                (ColliderOf(k->GetFixtureA()) == c || ColliderOf(k->GetFixtureB()) == c))
                contacts.insert(k);
        return contacts;
    }
};

TEST_F(OutlinePiecesTest, AChangeReplacesOnlyThePiecesNearIt) {
    std::vector<Vector2> path = Floor(0.002f);
    PolygonCollider2D* region = Region(path);
    const auto before = Fixtures(region);
    ASSERT_GT(before.size(), 10u) << "the long top is cut into pieces";
    Mark(before);
    // A dent of five vertices near the right end.
    for (size_t i = 10; i < 15; ++i) path[i].y -= 0.1f;
    region->SetPath(0, path);
    world().SyncTransforms();
    const auto after = Fixtures(region);
    const size_t kept = CountMarked(after);
    EXPECT_LT(kept, before.size()) << "the dented pieces are new";
    EXPECT_GE(kept + 3, before.size()) << "at most the pieces holding the dent and its ghosts";
    EXPECT_LE(after.size() - kept, 3u);
}

TEST_F(OutlinePiecesTest, TheSameOutlineFromAnotherVertexOrAgainKeepsEveryPiece) {
    std::vector<Vector2> path = Floor(0.002f);
    PolygonCollider2D* region = Region(path);
    const size_t count = Fixtures(region).size();
    Mark(Fixtures(region));
    auto expectAllKept = [&] {
        world().SyncTransforms();
        const auto now = Fixtures(region);
        EXPECT_EQ(now.size(), count);
        EXPECT_EQ(CountMarked(now), count);
    };
    region->SetPath(0, path);
    expectAllKept();
    std::rotate(path.begin(), path.begin() + 37, path.end());
    region->SetPath(0, path);
    expectAllKept();
    // The winding is what the nesting asks for, however the path is given.
    std::reverse(path.begin(), path.end());
    region->SetPath(0, path);
    expectAllKept();
}

TEST_F(OutlinePiecesTest, SwitchingToATriggerBuildsEveryPieceAnew) {
    PolygonCollider2D* region = Region(Floor(0.002f));
    Mark(Fixtures(region));
    region->isTrigger(true);
    const auto after = Fixtures(region);
    EXPECT_EQ(CountMarked(after), 0u);
    for (b2Fixture* f : after) EXPECT_TRUE(f->IsSensor());
}

struct RestCase {
    std::string name;
    bool trigger;
};

class OutlineRestTest : public OutlinePiecesTest, public ::testing::WithParamInterface<RestCase> {};

TEST_P(OutlineRestTest, ABodyOnAnUnchangedPartKeepsItsContactThroughAChangeElsewhere) {
    const bool trigger = GetParam().trigger;
    std::vector<Vector2> path = Floor(0.002f);
    PolygonCollider2D* region = Region(path, trigger);
    auto* regionLog = region->gameObject()->AddComponent<ContactLog>();
    // Resting in the bottom of the bowl; as a trigger the ball sits across the outline.
    if (!trigger) world().gravity({0, -10});
    Rigidbody2D* ball = Ball("Ball", {0, trigger ? 0.0f : 0.1f, 0}, 0.1f);
    ball->gravityScale(1);
    auto* ballLog = ball->gameObject()->AddComponent<ContactLog>();
    Step(50);
    const auto touching = Touching(region);
    ASSERT_FALSE(touching.empty());
    const int stays = ballLog->stayCount;

    for (size_t i = 10; i < 15; ++i) path[i].y -= 0.1f;  // far away, at the right end
    region->SetPath(0, path);
    world().SyncTransforms();
    for (b2Contact* k : touching) {
        bool stillThere = false;
        for (b2Contact* c = world().box2d().GetContactList(); c; c = c->GetNext())
            stillThere |= c == k && c->IsTouching();
        EXPECT_TRUE(stillThere) << "the same Box2D contact, not a new one";
    }
    Step(10);
    EXPECT_EQ(Touching(region), touching);
    if (trigger) {
        EXPECT_EQ(ballLog->events, std::vector<std::string>{"enter Region"});
        EXPECT_EQ(regionLog->events, std::vector<std::string>{"enter Ball"});
    } else {
        EXPECT_EQ(ballLog->stayCount, stays + 10) << "a stay in every step";
        EXPECT_TRUE(ballLog->events.empty());
        EXPECT_NEAR(ball->position().y, 0.1f, 0.01f);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, OutlineRestTest,
                         ::testing::Values(RestCase{"Solid", false}, RestCase{"Trigger", true}),
                         [](const ::testing::TestParamInfo<RestCase>& info) {
                             return info.param.name;
                         });

// --- the pieces collide as the whole loop --------------------------------------------------

enum class Shape { Disc, Box, Capsule };

struct SlideCase {
    std::string name;
    Shape shape;
    float sag;  // 0: a straight top of many vertices in a line
};

class OutlineSlideTest : public OutlinePiecesTest,
                         public ::testing::WithParamInterface<SlideCase> {};

/// The same body and floor in a Box2D world of their own, the floor one chain loop: what the
/// engine's pieces must match.
struct WholeLoop {
    b2World world{b2Vec2(0, -10)};
    b2Body* body = nullptr;
    WholeLoop(const std::vector<Vector2>& path, const b2Body& original) {
        world.SetContinuousPhysics(PhysicsWorld::kContinuousPhysics);
        b2BodyDef floorDef;
        b2Body* floor = world.CreateBody(&floorDef);
        std::vector<b2Vec2> vertices;
        for (Vector2 p : path) vertices.push_back({p.x, p.y});
        b2ChainShape loop;
        loop.CreateLoop(vertices.data(), static_cast<int32>(vertices.size()));
        b2FixtureDef floorFixture;
        floorFixture.shape = &loop;
        floorFixture.friction = FixtureBuilder::kFriction;
        floor->CreateFixture(&floorFixture);

        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position = original.GetPosition();
        def.linearVelocity = original.GetLinearVelocity();
        def.fixedRotation = original.IsFixedRotation();
        def.gravityScale = original.GetGravityScale();
        def.linearDamping = original.GetLinearDamping();
        body = world.CreateBody(&def);
        for (const b2Fixture* f = original.GetFixtureList(); f; f = f->GetNext()) {
            b2FixtureDef copy;
            copy.shape = f->GetShape();
            copy.friction = f->GetFriction();
            copy.density = f->GetDensity();
            body->CreateFixture(&copy);
        }
        b2MassData mass;
        original.GetMassData(&mass);
        body->SetMassData(&mass);
    }
    void Step() {
        world.Step(Engine::kFixedDeltaTime, PhysicsWorld::kVelocityIterations,
                   PhysicsWorld::kPositionIterations);
    }
};

TEST_P(OutlineSlideTest, ABodySlidingAcrossPieceJointsMovesAsOnTheWholeLoop) {
    const SlideCase& c = GetParam();
    const std::vector<Vector2> path = Floor(c.sag);
    PolygonCollider2D* region = Region(path);
    world().gravity({0, -10});
    const float startX = -4.5f;
    SceneObject* slider = Object("Slider", {startX, c.sag * startX * startX + 0.11f, 0});
    auto* body = slider->AddComponent<Rigidbody2D>();
    switch (c.shape) {
        case Shape::Disc:
            slider->AddComponent<CircleCollider2D>()->radius(0.1f);
            break;
        case Shape::Box:
            slider->AddComponent<BoxCollider2D>()->size({0.3f, 0.2f});
            break;
        case Shape::Capsule:
            slider->AddComponent<CapsuleCollider2D>()->size({0.3f, 0.2f});
            slider->GetComponent<CapsuleCollider2D>()->direction(CapsuleDirection2D::Horizontal);
            break;
    }
    body->velocity({6, 0});
    world().SyncTransforms();
    const b2Body* engineBody = nullptr;
    for (b2Body* b = world().box2d().GetBodyList(); b; b = b->GetNext())
        if (b->GetType() == b2_dynamicBody) engineBody = b;
    ASSERT_NE(engineBody, nullptr);
    WholeLoop reference(path, *engineBody);

    // The solver meets the contacts in another order, which leaves millimetres over the run;
    // a snag at a joint would stop the body or throw it up there and then.
    float largestGap = 0, largestLoss = 0, largestReferenceLoss = 0;
    for (int step = 0; step < 100; ++step) {
        const float speed = engineBody->GetLinearVelocity().Length();
        const float referenceSpeed = reference.body->GetLinearVelocity().Length();
        Step();
        reference.Step();
        const b2Vec2 d = engineBody->GetPosition() - reference.body->GetPosition();
        largestGap = std::max(largestGap, d.Length());
        largestLoss = std::max(largestLoss, speed - engineBody->GetLinearVelocity().Length());
        largestReferenceLoss = std::max(
            largestReferenceLoss, referenceSpeed - reference.body->GetLinearVelocity().Length());
    }
    EXPECT_LT(largestGap, 0.01f);
    EXPECT_LT(largestLoss, 1.1f * largestReferenceLoss) << "no step slows it more than the loop";
    EXPECT_GT(body->position().x - startX, 2.0f) << "it slid over many edges";
    if (c.sag != 0) {
        EXPECT_GT(Fixtures(region).size(), 10u) << "and across piece joints";
    }
}

INSTANTIATE_TEST_SUITE_P(Floors, OutlineSlideTest,
                         ::testing::Values(SlideCase{"DiscOnABowl", Shape::Disc, 0.002f},
                                           SlideCase{"BoxOnABowl", Shape::Box, 0.002f},
                                           SlideCase{"CapsuleOnABowl", Shape::Capsule, 0.002f},
                                           SlideCase{"DiscOnAStraightRun", Shape::Disc, 0},
                                           SlideCase{"BoxOnAStraightRun", Shape::Box, 0}),
                         [](const ::testing::TestParamInfo<SlideCase>& info) {
                             return info.param.name;
                         });

}  // namespace
