// A scene after another one: its bodies step to the same bits as in a new engine, so a level
// plays alike whether it is the first of the process or follows others.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/math/trig.h"
#include "physics_fixture.h"

using namespace engine;

namespace {

class SceneChangeTest : public physicstest::PhysicsTest {
  protected:
    void SetUp() override { assets.Write("Scenes/Empty.json", R"({"objects": []})"); }

    /// `count` balls thrown from a ring toward its middle, where they pile up and push each
    /// other apart; the bits of every ball's position after `steps` fixed steps.
    std::vector<uint32_t> Crowd(int count, int steps) {
        std::vector<Rigidbody2D*> balls;
        for (int i = 0; i < count; ++i) {
            const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
            const Vector2 at{2 * Cos(a), 2 * Sin(a)};
            balls.push_back(Ball("Ball" + std::to_string(i), {at.x, at.y, 0}, 0.2f, at * -1.5f));
        }
        Step(steps);
        std::vector<uint32_t> bits;
        for (Rigidbody2D* ball : balls) {
            const Vector2 p = ball->position();
            uint32_t x, y;
            std::memcpy(&x, &p.x, sizeof x);
            std::memcpy(&y, &p.y, sizeof y);
            bits.push_back(x);
            bits.push_back(y);
        }
        return bits;
    }
};

TEST_F(SceneChangeTest, ACrowdStepsAsInANewEngineAfterOtherScenesLeft) {
    const std::vector<uint32_t> first = Crowd(24, 60);
    eng.LoadSceneImmediately("Empty");
    EXPECT_EQ(Crowd(24, 60), first) << "after the same crowd";
    // Another crowd, larger, leaves the broad phase with more proxies freed in another order.
    eng.LoadSceneImmediately("Empty");
    Crowd(40, 30);
    eng.LoadSceneImmediately("Empty");
    EXPECT_EQ(Crowd(24, 60), first) << "after another crowd";
    EXPECT_EQ(world().bodyCount(), 24);
}

}  // namespace
