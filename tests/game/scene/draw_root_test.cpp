/*
 * Checks that Init finds a line view below the draw root and binds the drawing model to it, and
 * that it throws when there is none.
 */
#include "game/scene/draw_root.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/errors.h"
#include "engine/render/line_renderer.h"
#include "game/drawing/draw_line.h"
#include "game/drawing/draw_line_view.h"

namespace HC {
namespace {

class DrawRootTest : public ::testing::Test {
  protected:
    engine::Engine eng{engine::EngineOptions{}};
    DrawRoot* root = eng.CreateObject("DrawRoot")->AddComponent<DrawRoot>();
    DrawLine drawLine;
};

TEST_F(DrawRootTest, FindsTheInactiveLineViewAndBindsTheModel) {
    engine::SceneObject* line = eng.CreateObject("DrawLine", root->transform());
    line->AddComponent<engine::LineRenderer>();
    auto* view = line->AddComponent<DrawLineView>();
    // Deactivated before Init, so the search has to include inactive children.
    line->SetActive(false);
    root->Init(&drawLine);
    EXPECT_EQ(root->drawLineView(), view);
    ASSERT_NE(view->lineRenderer(), nullptr);
    // The model holds no points yet, so the bound line is empty.
    EXPECT_EQ(view->lineRenderer()->positionCount(), 0);
}

TEST_F(DrawRootTest, NoLineViewFailsWithAMessage) {
    EXPECT_THROW(root->Init(&drawLine), engine::GameError);
}

}  // namespace
}  // namespace HC
