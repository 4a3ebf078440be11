/*
 * Checks that scene transforms and physics bodies stay in step in both directions. Moving, scaling
 * or reparenting an object must reach its body and shape by the next step, and the simulated
 * motion must come back to the transform without disturbing its depth or tilt. The tests set up
 * objects, advance the world with Step and compare positions; 50 fixed steps make one second, so a
 * velocity reads directly as distance per 50 steps. The other tests cover gravity scale, drag,
 * kinematic bodies and components that join late.
 */
#include <gtest/gtest.h>

#include "physics_fixture.h"

using namespace engine;

namespace {

class BodySyncTest : public physicstest::PhysicsTest {
  protected:
    // A soldier-like object: tilted toward the camera, just above the ground plane.
    Rigidbody2D* Soldier(const std::string& name, Vector3 position, Transform* parent = nullptr) {
        SceneObject* o = Object(name, position, parent);
        o->transform()->localEulerAngles({-90, 0, 0});
        auto* body = o->AddComponent<Rigidbody2D>();
        body->gravityScale(0);
        o->AddComponent<CapsuleCollider2D>()->size({0.1f, 0.2f});
        return body;
    }
};

TEST_F(BodySyncTest, ParentMoveCarriesAChildBody) {
    SceneObject* raft = Object("Raft", {0, 0, 0});
    Rigidbody2D* soldier = Soldier("Soldier", {0.5f, 0, -0.005f});
    soldier->transform()->SetParent(raft->transform());
    Step();
    raft->transform()->position({2, 1, 0});
    Step();
    // The raft moved by (2, 1), so the soldier goes from (0.5, 0) to (2.5, 1). Its depth of -0.005
    // has no counterpart in the 2D body and has to survive on the transform.
    EXPECT_NEAR(soldier->position().x, 2.5f, 1e-5f);
    EXPECT_NEAR(soldier->position().y, 1, 1e-5f);
    const Vector3 p = soldier->transform()->position();
    EXPECT_NEAR(p.x, 2.5f, 1e-5f);
    EXPECT_NEAR(p.z, -0.005f, 1e-6f);

    // Moving bodies keep their own motion on top of the carrying.
    soldier->velocity({1, 0});
    raft->transform()->position({2, 2, 0});
    // The carry and the simulation add up within one step: y follows the raft by 1, while x gains
    // one fixed step at speed 1.
    Step();
    EXPECT_NEAR(soldier->transform()->position().x, 2.5f + Engine::kFixedDeltaTime, 1e-4f);
    EXPECT_NEAR(soldier->transform()->position().y, 2, 1e-4f);
}

TEST_F(BodySyncTest, WriteBackMovesOnlyXAndYThroughATurnedParent) {
    // The enemy's parent is turned 180 degrees about z; its soldiers march along -y.
    SceneObject* pool = Object("EnemyPool", {0, 4, 0});
    pool->transform()->localEulerAngles({0, 0, 180});
    Rigidbody2D* soldier = Soldier("Enemy", {1, 3, -0.005f}, pool->transform());
    const Quaternion before = soldier->transform()->rotation();
    soldier->velocity({0, -2});
    Step(25);  // half a second
    const Vector3 p = soldier->transform()->position();
    EXPECT_NEAR(p.x, 1, 1e-4f);
    EXPECT_NEAR(p.y, 2, 1e-3f);
    EXPECT_NEAR(p.z, -0.005f, 1e-6f);
    EXPECT_LT(Quaternion::Angle(before, soldier->transform()->rotation()), 1e-3f);
    // World (1, 2) is (1, -2) from the pool, and the half turn makes that (-1, 2). World y fell
    // from 3 to 2 while local y rose from 1 to 2, so the write-back must go through the parent's
    // inverse.
    EXPECT_NEAR(soldier->transform()->localPosition().y, 2, 1e-3f) << "local y runs down the field";
}

TEST_F(BodySyncTest, CodeThatMovesTheTransformMovesTheBodyBeforeTheNextStep) {
    Rigidbody2D* ball = Ball("Ball", {0, 0, 0}, 0.1f);
    auto* wall = Wall("Wall", {5, 0, 0}, {0.2f, 2}, true);
    auto* log = wall->gameObject()->AddComponent<physicstest::ContactLog>();
    Step();
    // The new position has to reach the body before contacts are computed, or the enter would not
    // be seen in the very next step.
    ball->transform()->position({5, 0, 0});  // a placement straight into the trigger
    Step();
    EXPECT_EQ(log->events, (std::vector<std::string>{"enter Ball"}));
    EXPECT_NEAR(ball->position().x, 5, 1e-5f);
}

TEST_F(BodySyncTest, GravityScaleDragAndSimulatedSwitch) {
    // Gravity points up here at 9.8, so a scale of 1 rises and -1 falls. In 10 steps, or 0.2
    // seconds, that is about 0.5 * 9.8 * 0.04 = 0.2 units, twice the bound.
    world().gravity({0, 0.098f * 100});
    Rigidbody2D* own = Ball("Own", {0, 0, 0}, 0.1f);
    own->gravityScale(1);
    Rigidbody2D* enemy = Ball("Enemy", {2, 0, 0}, 0.1f);
    enemy->gravityScale(-1);
    Rigidbody2D* dragged = Ball("Dragged", {4, 0, 0}, 0.1f, {5, 0});
    dragged->drag(10);
    Rigidbody2D* frozen = Ball("Frozen", {6, 0, 0}, 0.1f, {5, 0});
    frozen->simulated(false);
    Step(10);
    EXPECT_GT(own->position().y, 0.1f);
    EXPECT_LT(enemy->position().y, -0.1f);
    EXPECT_LT(dragged->velocity().x, 1.0f);
    EXPECT_FLOAT_EQ(frozen->transform()->position().x, 6);
    // Switching simulation off keeps the velocity: at speed 5 the next 0.2 seconds carry the body
    // about one unit, from 6 to 7.
    frozen->simulated(true);
    Step(10);
    EXPECT_GT(frozen->transform()->position().x, 6.5f);
}

TEST_F(BodySyncTest, KinematicBodiesMoveByVelocityAndIgnorePushes) {
    Rigidbody2D* raft = Ball("Raft", {0, 0, 0}, 0.5f, {1, 0});
    raft->bodyType(RigidbodyType2D::Kinematic);
    Rigidbody2D* rock = Ball("Rock", {2, 0, 0}, 0.5f, {-1, 0});
    Step(50);
    EXPECT_NEAR(raft->position().x, 1, 1e-3f);
    EXPECT_NEAR(raft->velocity().x, 1, 1e-5f);
    // The radii add up to 1, so the centres should end about 1 apart; 0.05 is left for the
    // solver's overlap. The raft still covers its full unit because a kinematic body is not slowed
    // by contacts.
    EXPECT_GT(rock->position().x, raft->position().x + 0.95f) << "the rock was pushed ahead";
}

TEST_F(BodySyncTest, PropertiesSetWhileOutOfTheWorldApplyOnJoining) {
    Rigidbody2D* ball = Ball("Ball", {0, 0, 0}, 0.1f);
    ball->gameObject()->SetActive(false);
    EXPECT_FALSE(ball->inWorld());
    // Both values are set while no body is in the world, so they must be stored and applied on
    // activation: 1 + 2 * 1 second = 3.
    ball->velocity({2, 0});
    ball->transform()->position({1, 0, 0});
    ball->gameObject()->SetActive(true);
    EXPECT_TRUE(ball->inWorld());
    Step(50);
    EXPECT_NEAR(ball->position().x, 3, 1e-3f);
}

TEST_F(BodySyncTest, ScaleReachesTheShape) {
    SceneObject* o = Object("Big", {0, 0, 0});
    o->AddComponent<CircleCollider2D>()->radius(0.5f);
    EXPECT_EQ(world().OverlapPoint({0.8f, 0}), nullptr);
    o->transform()->localScale({2, 2, 1});
    // The scaled shape is queried only after a step has taken over the new scale. The radius grows
    // from 0.5 to 1, which then covers x = 0.8.
    Step();
    EXPECT_NE(world().OverlapPoint({0.8f, 0}), nullptr);
}

TEST_F(BodySyncTest, BodyAddedAfterItsColliderTakesIt) {
    SceneObject* o = Object("Late", {0, 0, 0});
    auto* circle = o->AddComponent<CircleCollider2D>();
    Step();
    EXPECT_EQ(circle->attachedRigidbody(), nullptr);
    // The existing collider has to move from standing alone to belonging to this body, or it would
    // stay at the origin while the body travels to x = 1.
    auto* body = o->AddComponent<Rigidbody2D>();
    body->gravityScale(0);
    body->velocity({1, 0});
    Step(50);
    EXPECT_EQ(circle->attachedRigidbody(), body);
    EXPECT_TRUE(circle->OverlapPoint({1, 0}));
}

}  // namespace
