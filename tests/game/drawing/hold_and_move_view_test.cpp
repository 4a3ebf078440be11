// The tutorial hand: its looping swing on the begin screen and its hiding.
#include "game/drawing/hold_and_move_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/core/settings.h"
#include "engine/math/math.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/drawing/hand_move.h"

namespace HC {
namespace {

// Builds the hand and its group by code and configures the view from JSON, so no template is
// involved.
class HoldAndMoveViewTest : public ::testing::Test {
  protected:
    engine::Engine eng{engine::EngineOptions{}};
    // Must stand before the hand, whose initialiser already uses this object's transform as its
    // parent.
    engine::SceneObject* group = eng.CreateObject("Hold");
    engine::SceneObject* hand = eng.CreateObject("Hand", group->transform());
    HoldAndMoveView* view = nullptr;
    HandMove handMove;

    void SetUp() override {
        // The components are added before Configure, which looks them up by reference.
        group->AddComponent<engine::CanvasGroup>();
        hand->AddComponent<engine::Image>();
        view = group->AddComponent<HoldAndMoveView>();
        // "." names the group itself and "Hand" its child; the component entry picks what is taken
        // from each.
        const nlohmann::json json = {{"canvasGroup", {{"ref", "."}, {"component", "CanvasGroup"}}},
                                     {"hand", {{"ref", "Hand"}, {"component", "Image"}}}};
        engine::Settings settings(json, "test", "", group, nullptr);
        view->Configure(settings);
    }
    float x() const { return hand->transform()->localPosition().x; }
    /// Runs frames until `seconds` of play have passed.
    void RunTo(float seconds) {
        while (eng.time() + 1e-4 < seconds) eng.Tick();
    }
};

TEST_F(HoldAndMoveViewTest, SwingsLeftBackRightBackAndLoops) {
    view->Init(&handMove);
    EXPECT_EQ(handMove.transform(), hand->transform());
    struct Stop {
        float seconds;
        float x;
    };
    // About 141.4. An outward leg is fast at first, so half its time covers more than half of the
    // 200.
    const float quarter = 200.0f * std::sin(engine::kPi / 4);       // sine out at half time
    // About 58.6. The way back starts slowly, so at 0.45 s the hand is at -200 + 58.6, again about
    // -141.4.
    const float inHalf = 200.0f * (1 - std::cos(engine::kPi / 4));  // sine in at half time
    // One pass has four legs of 0.3 s. The stops at 1.35 and 1.5 s repeat those at 0.15 and 0.3 s,
    // which proves the loop.
    for (Stop s : {Stop{0.15f, -quarter}, Stop{0.3f, -200.0f}, Stop{0.45f, -200.0f + inHalf},
                   Stop{0.6f, 0.0f}, Stop{0.9f, 200.0f}, Stop{1.2f, 0.0f}, Stop{1.35f, -quarter},
                   Stop{1.5f, -200.0f}}) {
        RunTo(s.seconds);
        EXPECT_NEAR(x(), s.x, 0.5f) << "at " << s.seconds << " s";
    }
    EXPECT_TRUE(handMove.sequence().IsPlaying());
    // The length is that of a single pass, although the motion has been running for 1.5 s.
    EXPECT_FLOAT_EQ(handMove.sequence().Duration(), 1.2f);
}

TEST_F(HoldAndMoveViewTest, ModelAloneIsBuiltPaused) {
    // Without the view nothing starts the motion, so 30 frames leave the hand at 0.
    handMove.Init(hand->transform());
    eng.Run(30);
    EXPECT_EQ(x(), 0.0f);
    handMove.PlayAnimation();
    // RunTo takes a point in engine time, not a length, so the time already used is added.
    RunTo(eng.time() + 0.3f);
    EXPECT_NEAR(x(), -200.0f, 0.5f);
}

TEST_F(HoldAndMoveViewTest, HideMakesTheHandInvisibleAndStill) {
    view->Init(&handMove);
    // In the middle of the first leg, so a motion that went on would show in x.
    RunTo(0.2f);
    view->Hide();
    const float at = x();
    eng.Run(40);
    EXPECT_EQ(x(), at);
    EXPECT_EQ(group->GetComponent<engine::CanvasGroup>()->alpha(), 0.0f);
    EXPECT_FALSE(handMove.sequence().IsPlaying());
}

TEST_F(HoldAndMoveViewTest, DestroyingTheHandEndsTheMotion) {
    view->Init(&handMove);
    eng.Destroy(hand);
    // The sequence moves the hand's transform, so it has to end with the hand; otherwise later
    // frames would write to a destroyed object.
    eng.Run(2);
    EXPECT_FALSE(handMove.sequence().IsActive());
}

}  // namespace
}  // namespace HC
