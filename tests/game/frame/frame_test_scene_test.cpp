// The frame test scene, run headless: Main with its roots and cameras, and stand-in
// controllers added before the first frame.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "frame_test_controllers.h"
#include "game/definitions/tuning_option_manager.h"
#include "game/drawing/draw_gauge.h"
#include "game/drawing/draw_line.h"
#include "game/drawing/draw_line_view.h"
#include "game/frame/main.h"
#include "game/scene/actor_root.h"
#include "game/scene/camera_root.h"
#include "game/scene/draw_root.h"
#include "game/scene/effect_root.h"
#include "game/scene/play_ui_root.h"
#include "game/scene/solider_effect_view.h"
#include "game/scene/target_damp_camera.h"

namespace HC {
namespace {

// The constructor does the shared start-up, so each test begins after one completed frame. The log
// capture is a member and exists before the constructor body runs, so it also covers the scene
// load and that first frame.
class FrameTestSceneTest : public ::testing::Test {
  protected:
    FrameTestSceneTest() {
        // The call record is one static list for the whole process, so entries from an earlier
        // test would otherwise end up in this test's expected sequence.
        frame_test::Calls().clear();
        eng.LoadSceneImmediately("FrameTest");
        engine::SceneObject* controllers = eng.Find("Controllers");
        controllers->AddComponent<frame_test::BeginController>();
        controllers->AddComponent<frame_test::PlayController>();
        controllers->AddComponent<frame_test::ResultController>();
        main = eng.FindObjectOfType<Main>();
        eng.Tick();
    }
    engine::Engine eng{engine::EngineOptions{}};
    engine::LogCapture log;
    Main* main = nullptr;
};

TEST_F(FrameTestSceneTest, MainStartsWithTheRootsOfTheScene) {
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->haveInitializedStateMachine());
    EXPECT_EQ(main->actorRoot(), eng.FindObjectOfType<ActorRoot>());
    EXPECT_EQ(main->effectRoot(), eng.FindObjectOfType<EffectRoot>());
    EXPECT_EQ(main->cameraRoot(), eng.FindObjectOfType<CameraRoot>());
    EXPECT_EQ(main->playUIRoot(), eng.FindObjectOfType<PlayUIRoot>());
    EXPECT_EQ(main->drawRoot(), eng.FindObjectOfType<DrawRoot>());
    EXPECT_EQ(main->beginUIRoot(), nullptr);  // not wired in this scene
    EXPECT_NE(main->actorRoot()->poolEnemySoliderTransform(), nullptr);
    // One tick both enters Begin and gives it a full frame, so the enter call is followed by
    // update and late without a second tick.
    EXPECT_THAT(frame_test::Calls(),
                testing::ElementsAre("Begin.enter", "Begin.update", "Begin.late"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(FrameTestSceneTest, RootsSetUpLikeAStageAndTheCameraFollows) {
    TuningOptionManager::instance()->Init();
    main->effectRoot()->Init();
    EXPECT_NE(main->effectRoot()->GetHitEffect(ArmyType::Enemy), nullptr);

    // Each model is first given to Main, which holds it, and the root is then initialised with the
    // pointer read back from Main. The setter therefore has to come before Init, or the getter
    // would have no new model to pass on.
    main->ownDrawGauge(MakeModel<DrawGauge>());
    main->playUIRoot()->Init(main->ownDrawGauge());
    EXPECT_NE(main->playUIRoot()->drawGaugeView(), nullptr);
    main->drawLine(MakeModel<DrawLine>());
    main->drawRoot()->Init(main->drawLine());
    EXPECT_NE(main->drawRoot()->drawLineView()->lineRenderer(), nullptr);

    main->targetDampCamera(MakeModel<TargetDampCamera>());
    main->cameraRoot()->Init(main->targetDampCamera());
    ASSERT_NE(main->cameraRoot()->mainCamera(), nullptr);
    EXPECT_EQ(main->cameraRoot()->mainCamera()->gameObject()->name(), "Main Camera");
    engine::Camera* touch = main->cameraRoot()->touchCamera();
    ASSERT_TRUE(touch->orthographic());

    // The scene's offset is 1.5: a front at -1.5 is the first that moves the view, at
    // 2.5 (b = 7.2) the touch camera is as wide as 4.5 + 0.18 × 7.2.
    TargetDampCamera* camera = main->targetDampCamera();
    // A front at -5.6 lies below the -1.5 threshold, so the touch camera keeps its base size of
    // 4.5.
    camera->upperSoliderYPosition(-5.6f);
    camera->UpdateFromController();
    EXPECT_FLOAT_EQ(touch->orthographicSize(), 4.5f);
    camera->upperSoliderYPosition(2.5f);
    camera->UpdateFromController();
    // The growth is 0.18 × 7.2 = 1.296, which makes the touch camera 5.796. The model's own size,
    // checked next, is the growth alone, without the base of 4.5. No engine tick is needed, since
    // the update call reaches the camera directly.
    EXPECT_NEAR(touch->orthographicSize(), 4.5f + 0.18f * 7.2f, 1e-5f);
    EXPECT_NEAR(camera->orthographicSize(), 0.18f * 7.2f, 1e-5f);
}

}  // namespace
}  // namespace HC
