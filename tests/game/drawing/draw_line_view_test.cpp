// The drawn line's view from its template: the line component's set-up and the two looks.
#include "game/drawing/draw_line_view.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/errors.h"
#include "engine/render/line_renderer.h"
#include "game/definitions/game_define.h"
#include "game/drawing/draw_line.h"

namespace HC {
namespace {

// Builds the real template and joins its view to a model, so the tests act on the model and read
// the result from the line component.
class DrawLineViewTest : public ::testing::Test {
  protected:
    engine::Engine eng{engine::EngineOptions{}};
    DrawLineView* view = nullptr;
    engine::LineRenderer* renderer = nullptr;
    DrawLine line;

    void SetUp() override {
        engine::SceneObject* object =
            eng.Instantiate(*eng.resources().Load("Prefabs/Drawing/DrawLine"));
        view = object->GetComponent<DrawLineView>();
        renderer = object->GetComponent<engine::LineRenderer>();
        ASSERT_TRUE(view && renderer);
        // Four points and local space are set on purpose, so the checks for 0 points and world
        // space pass only if Init changes them.
        renderer->positionCount(4);
        renderer->useWorldSpace(false);
        view->Init(&line);
    }
};

TEST_F(DrawLineViewTest, InitSetsUpTheLineComponent) {
    EXPECT_EQ(view->lineRenderer(), renderer);
    EXPECT_EQ(renderer->positionCount(), 0);
    EXPECT_EQ(renderer->startWidth(), GameDefine::Draw::DrawLineWidth);
    EXPECT_EQ(renderer->endWidth(), GameDefine::Draw::DrawLineWidth);
    EXPECT_EQ(renderer->numCapVertices(), 10);
    EXPECT_TRUE(renderer->useWorldSpace());
}

TEST_F(DrawLineViewTest, ModelSwitchesBetweenTheOwnAndTheEnemyLook) {
    // The switch travels through the callback that the view's Init gave the model; a model without
    // one ignores it.
    line.ChangeLineMaterial(true);
    EXPECT_EQ(renderer->material(), "EnemyDrawLine");
    EXPECT_EQ(renderer->startColor(), (engine::Color{0.9f, 0.2f, 0.2f, 0.9f}));
    line.ChangeLineMaterial(false);
    EXPECT_EQ(renderer->material(), "OwnDrawLine");
    EXPECT_EQ(renderer->endColor(), (engine::Color{1, 1, 1, 0.9f}));
}

TEST_F(DrawLineViewTest, ModelDrawsIntoTheLineComponent) {
    line.UpdateDrawLine(engine::Vector2(1, 2), 0.2f);
    // Recording alone does not touch the component; the points are copied in the frame update, so
    // without this call the count would still be 0.
    line.UpdateFromController();
    ASSERT_EQ(renderer->positionCount(), 1);
    EXPECT_EQ(renderer->GetPosition(0), engine::Vector3(1, 2, 0));
}

TEST_F(DrawLineViewTest, ViewWithoutLineComponentFails) {
    // This object has no line component. Init must fail with an error at set-up, before a model
    // could draw into nothing.
    auto* bare = eng.CreateObject("Bare")->AddComponent<DrawLineView>();
    DrawLine other;
    EXPECT_THROW(bare->Init(&other), engine::GameError);
}

}  // namespace
}  // namespace HC
