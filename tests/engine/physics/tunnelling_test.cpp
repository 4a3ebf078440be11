// With Box2D's time of impact pass on, a soldier-sized body pressed into a region outline, a
// sliver left between two cuts or a thin bank, at up to 1.5 times the soldiers' top speed,
// never gets through it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "physics_fixture.h"

namespace {

using namespace engine;

enum class Obstacle { Outline, Sliver, Bank };

struct Case {
    std::string name;
    Obstacle obstacle;
    float speed;
    float angleDegrees;  // from straight up the field
};

class TunnellingTest : public physicstest::PhysicsTest,
                       public ::testing::WithParamInterface<Case> {};

TEST_P(TunnellingTest, ASoldierPressedIntoItStaysOnItsSide) {
    const Case& c = GetParam();
    ASSERT_TRUE(world().box2d().GetContinuousPhysics());
    // Every obstacle's near face lies at y = 0; the soldier comes from below.
    SceneObject* wall = Object("Wall", {0, 0, 0});
    switch (c.obstacle) {
        case Obstacle::Outline: {
            auto* polygon = wall->AddComponent<PolygonCollider2D>();
            polygon->pathCount(1);
            polygon->SetPath(0, std::vector<Vector2>{{-10, 0}, {10, 0}, {10, 1}, {-10, 1}});
            break;
        }
        case Obstacle::Sliver: {
            auto* polygon = wall->AddComponent<PolygonCollider2D>();
            polygon->pathCount(1);
            polygon->SetPath(0, std::vector<Vector2>{{-10, 0}, {10, 0}, {10, 0.02f}, {-10, 0.02f}});
            break;
        }
        case Obstacle::Bank:
            Wall("Bank", {0, 0.01f, 0}, {20, 0.02f});
            break;
    }
    SceneObject* soldier = Object("Soldier", {0, -0.4f, 0});
    auto* body = soldier->AddComponent<Rigidbody2D>();
    body->gravityScale(0);
    // The cavalry's capsule: size 1 at scale 0.125, the narrowest soldier.
    soldier->AddComponent<CapsuleCollider2D>()->size({0.125f, 0.125f});
    const float a = c.angleDegrees * 3.14159265f / 180;
    const Vector2 velocity{c.speed * std::sin(a), c.speed * std::cos(a)};
    float highest = -1;
    for (int step = 0; step < 150; ++step) {
        body->velocity(velocity);  // as the march keeps its speed every step
        Step();
        highest = std::max(highest, soldier->transform()->position().y);
    }
    EXPECT_GT(highest, -0.08f) << "it reached the obstacle";
    EXPECT_LT(highest, 0.0f) << "and its centre never crossed the face";
}

INSTANTIATE_TEST_SUITE_P(
    Obstacles, TunnellingTest,
    ::testing::Values(Case{"OutlineAtTopSpeed", Obstacle::Outline, 1.5f, 0},
                      Case{"OutlineFasterSlanting", Obstacle::Outline, 2.25f, 30},
                      Case{"SliverAtTopSpeed", Obstacle::Sliver, 1.5f, 0},
                      Case{"SliverFaster", Obstacle::Sliver, 2.25f, 0},
                      Case{"SliverFasterSlanting", Obstacle::Sliver, 2.25f, 45},
                      Case{"BankAtTopSpeed", Obstacle::Bank, 1.5f, 0},
                      Case{"BankFasterSlanting", Obstacle::Bank, 2.25f, 30}),
    [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
