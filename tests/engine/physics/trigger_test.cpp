/*
 * Drives a gravity-free capsule into a trigger gate and checks which enter and exit callbacks each
 * side receives, and when. SetUp puts a ContactLog on both objects, so each test moves the runner
 * by speed or by position, steps the world and compares the two event lists. Stepping matters: a
 * changed overlap is reported by a later step, not by the call that moved or switched something.
 * Further tests change the scene in mid-overlap by destroying, deactivating, disabling or turning
 * a trigger solid, and the last one goes through the engine's own frame loop.
 */
#include <gtest/gtest.h>

#include "physics_fixture.h"

using namespace engine;
using physicstest::ContactLog;

namespace {

class TriggerTest : public physicstest::PhysicsTest {
  protected:
    // A horizontal capsule (three Box2D fixtures) that crosses a trigger gate at x = 0.
    void SetUp() override {
        // The gate covers x from -0.5 to 0.5. The capsule reaches 0.3 to each side of the runner,
        // so they overlap while the runner's centre is within about 0.8 of the origin.
        gate = Wall("Gate", {0, 0, 0}, {1, 1}, true);
        gateLog = gate->gameObject()->AddComponent<ContactLog>();
        runner = Object("Runner", {-2, 0, 0});
        body = runner->AddComponent<Rigidbody2D>();
        // With no gravity the runner stays at y = 0, and its path depends only on the speed or
        // position a test sets.
        body->gravityScale(0);
        auto* capsule = runner->AddComponent<CapsuleCollider2D>();
        capsule->size({0.6f, 0.2f});
        capsule->direction(CapsuleDirection2D::Horizontal);
        runnerLog = runner->AddComponent<ContactLog>();
    }

    BoxCollider2D* gate = nullptr;
    SceneObject* runner = nullptr;
    Rigidbody2D* body = nullptr;
    ContactLog* gateLog = nullptr;
    ContactLog* runnerLog = nullptr;
};

TEST_F(TriggerTest, PassingThroughGivesOneEnterAndOneExitOnBothSides) {
    body->velocity({5, 0});
    Step(60);  // 6 units: through the gate and out
    // Past 0.8 the capsule has left the gate completely, so at 1.0 the exit must already have been
    // sent.
    EXPECT_GT(runner->transform()->position().x, 1.0f);
    // The capsule's fixtures reach and leave the gate at different steps, so a single enter and
    // exit shows that callbacks follow the pair of colliders, not the pairs of fixtures.
    EXPECT_EQ(gateLog->events, (std::vector<std::string>{"enter Runner", "exit Runner"}));
    EXPECT_EQ(runnerLog->events, (std::vector<std::string>{"enter Gate", "exit Gate"}));
    EXPECT_EQ(gateLog->stayCount, 0);  // triggers never report solid contact
    EXPECT_FALSE(gateLog->worldLockedInCallback);
    EXPECT_FALSE(runnerLog->worldLockedInCallback);
}

TEST_F(TriggerTest, EnterComesAfterTheStepThatStartedTheOverlap) {
    // Here the capsule spans -0.1 to 0.5 and lies inside the gate before any step has run; the
    // first step reports it.
    runner->transform()->position({0.2f, 0, 0});
    Step();
    EXPECT_EQ(runnerLog->events, (std::vector<std::string>{"enter Gate"}));
    Step(5);
    EXPECT_EQ(runnerLog->events.size(), 1u) << "no repeat while the overlap lasts";
}

// Spawns a body with a collider from inside a trigger callback.
class Spawner : public Component {
    INKFRONT_COMPONENT(Spawner)
  public:
    SceneObject* spawned = nullptr;
    void OnTriggerEnter2D(Collider2D*) override {
        spawned = engine().CreateObject("Spawned");
        spawned->AddComponent<Rigidbody2D>()->gravityScale(0);
        spawned->AddComponent<CircleCollider2D>()->radius(0.1f);
        // This destroys the object whose component is running. It works because Destroy takes
        // effect at the end of the frame, so the callback can still return into a live component.
        engine().Destroy(gameObject());
    }
};

TEST_F(TriggerTest, CallbacksMayCreateAndDestroyBodies) {
    auto* spawner = gate->gameObject()->AddComponent<Spawner>();
    runner->transform()->position({0, 0, 0});
    const int before = world().bodyCount();
    Step();
    ASSERT_NE(spawner->spawned, nullptr);
    // Only the spawned body changes the count, since the gate's removal is still waiting for the
    // end of the frame.
    EXPECT_EQ(world().bodyCount(), before + 1);
    eng.Tick();  // the gate goes at the end of the frame
    EXPECT_EQ(eng.Find("Gate"), nullptr);
    Step(3);
    EXPECT_EQ(runnerLog->events, (std::vector<std::string>{"enter Gate"}))
        << "a destroyed trigger's pending exit is dropped, not sent with a dangling collider";
}

TEST_F(TriggerTest, DeactivatedObjectGetsNoCallbacksAndOthersSeeItLeave) {
    runner->transform()->position({0, 0, 0});
    Step();
    ASSERT_EQ(runnerLog->events.size(), 1u);
    const int bodies = world().bodyCount();

    runner->SetActive(false);
    // The body leaves the world within SetActive itself, with no step needed.
    EXPECT_EQ(world().bodyCount(), bodies - 1);
    Step(5);
    EXPECT_EQ(runnerLog->events, (std::vector<std::string>{"enter Gate"}));
    EXPECT_EQ(gateLog->events, (std::vector<std::string>{"enter Runner", "exit Runner"}));
    // The ray runs along z through the origin, where the gate and the deactivated runner both lie,
    // so a runner still in the world would make it two hits.
    EXPECT_TRUE(world().GetRayIntersectionAll(Ray({0, 0, -1}, {0, 0, 1})).size() == 1)
        << "only the gate is found while the runner is out";

    runner->SetActive(true);
    Step();
    // There is no exit between the two enters: the runner was inactive when the overlap ended, and
    // coming back starts a new one.
    EXPECT_EQ(runnerLog->events, (std::vector<std::string>{"enter Gate", "enter Gate"}));
    EXPECT_EQ(gateLog->events.back(), "enter Runner");
}

TEST_F(TriggerTest, DeactivatingTheTriggerSendsTheExitOnlyToTheOtherSide) {
    runner->transform()->position({0, 0, 0});
    Step();
    gate->gameObject()->SetActive(false);
    Step(3);
    EXPECT_EQ(gateLog->events, (std::vector<std::string>{"enter Runner"}));
    EXPECT_EQ(runnerLog->events, (std::vector<std::string>{"enter Gate", "exit Gate"}));
}

TEST_F(TriggerTest, DisabledColliderLeavesTheWorld) {
    runner->transform()->position({0, 0, 0});
    Step();
    gate->enabled(false);
    // The collider is out of the world at once, while the exit is checked after the next step.
    EXPECT_FALSE(gate->inWorld());
    Step();
    EXPECT_EQ(runnerLog->events.back(), "exit Gate");
    gate->enabled(true);
    Step();
    EXPECT_EQ(runnerLog->events.back(), "enter Gate");
}

TEST_F(TriggerTest, CallbacksReachTheBodyObjectOfAChildCollider) {
    // The collider sits on a child of the body's object: both objects hear it.
    SceneObject* sensor = Object("Sensor", {-2, 0, 0}, runner->transform());
    sensor->AddComponent<CircleCollider2D>()->radius(0.05f);
    auto* sensorLog = sensor->AddComponent<ContactLog>();
    // With the capsule off, the sensor's circle is the only shape that can touch the gate;
    // otherwise the gate would log the runner as well.
    runner->GetComponent<CapsuleCollider2D>()->enabled(false);
    runner->transform()->position({0, 0, 0});
    Step();
    EXPECT_EQ(sensor->GetComponent<CircleCollider2D>()->attachedRigidbody(), body);
    EXPECT_EQ(sensorLog->events, (std::vector<std::string>{"enter Gate"}));
    EXPECT_EQ(runnerLog->events, (std::vector<std::string>{"enter Gate"}));
    // The gate is told of the object that holds the collider, not of the parent that holds the
    // body.
    EXPECT_EQ(gateLog->events, (std::vector<std::string>{"enter Sensor"}));
}

TEST_F(TriggerTest, TriggerSwitchedOnAtRunTimeStopsBlocking) {
    // Takes the gate out of the runner's way, so that the wall is the only thing it meets.
    gate->gameObject()->SetActive(false);
    BoxCollider2D* wall = Wall("Wall", {1, 0, 0}, {0.2f, 4});
    auto* wallLog = wall->gameObject()->AddComponent<ContactLog>();
    body->velocity({3, 0});
    Step(50);
    // The wall fills x from 0.9 to 1.1. Unblocked, 50 steps at speed 3 would cover 3 units and
    // bring the runner from -2 to 1.
    EXPECT_LT(runner->transform()->position().x, 0.9f) << "a solid wall blocks";
    EXPECT_GT(wallLog->stayCount, 0);
    EXPECT_TRUE(wallLog->events.empty());

    wall->isTrigger(true);
    // The collision has changed the runner's speed, so it must be set again before each leg.
    body->velocity({3, 0});
    const int staysBefore = wallLog->stayCount;
    Step(50);
    // Beyond 1.4, the far face plus the capsule's 0.3, the runner is clear of the wall, so the
    // exit checked below is due.
    EXPECT_GT(runner->transform()->position().x, 1.5f) << "a trigger lets the body through";
    EXPECT_EQ(wallLog->stayCount, staysBefore);
    EXPECT_EQ(wallLog->events, (std::vector<std::string>{"enter Runner", "exit Runner"}));

    wall->isTrigger(false);
    body->velocity({-3, 0});
    Step(50);
    EXPECT_GT(runner->transform()->position().x, 1.1f)
        << "solid again: blocked from the other side";
}

TEST_F(TriggerTest, EngineTicksDeliverTriggersInTheFixedStep) {
    body->velocity({5, 0});
    eng.Run(72);  // 1.2 s of frames, 60 fixed steps
    EXPECT_EQ(eng.fixedStepCount(), 60);
    EXPECT_EQ(gateLog->events, (std::vector<std::string>{"enter Runner", "exit Runner"}));
}

}  // namespace
