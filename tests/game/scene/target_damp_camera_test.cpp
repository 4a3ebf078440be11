/*
 * Checks where the touch camera and the camera target end up for a given height of the front. With
 * f as the front, the expected values follow from b = 0.9 * (f + 4): the view grows by 0.18 * b up
 * to a limit, the touch camera rises by 0.7 * b, and the target moves by -b in y and -3 * b in z.
 * The size is set at once, while positions approach their goal over many frames. Init comes first,
 * then each frame sets the front before the update.
 */
#include "game/scene/target_damp_camera.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "game/scene/target_damp_camera_status.h"

namespace HC {
namespace {

constexpr float kInitY = -2.0f;

class TargetDampCameraTest : public ::testing::Test {
  protected:
    TargetDampCameraTest() {
        touchCamera = eng.CreateObject("TouchCamera")->AddComponent<engine::Camera>();
        touchCamera->orthographic(true);
        touchCamera->orthographicSize(TargetDampCamera::MinOrthographicSize);
        touchCamera->transform()->position({0.3f, kInitY, -10});
        target = eng.CreateObject("CameraTarget")->transform();
        target->position({0, -4, 0});
        auto* status = eng.CreateObject("Status")->AddComponent<TargetDampCameraStatus>();
        camera.Init(target, status, touchCamera);
        eng.Tick();  // a frame time for the smoothing steps
    }
    /// Plays ten seconds of frames with the front held, so both cameras settle.
    void Settle(float front) {
        for (int i = 0; i < 600; ++i) {
            camera.upperSoliderYPosition(front);
            camera.UpdateFromController();
            eng.Tick();
        }
    }
    engine::Engine eng{engine::EngineOptions{}};
    engine::Camera* touchCamera = nullptr;
    engine::Transform* target = nullptr;
    TargetDampCamera camera;
};

TEST_F(TargetDampCameraTest, FrontAtMinusFourKeepsTheClosestView) {
    Settle(-4.0f);
    EXPECT_FLOAT_EQ(touchCamera->orthographicSize(), 4.5f);
    // This is the part added to the minimum size, so it is zero at the closest view.
    EXPECT_FLOAT_EQ(camera.orthographicSize(), 0.0f);
    EXPECT_NEAR(touchCamera->transform()->position().y, kInitY, 1e-3f);
    EXPECT_NEAR(touchCamera->transform()->position().x, 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(touchCamera->transform()->position().z, -10.0f);
    EXPECT_NEAR(target->position().y, -4.0f, 1e-3f);
    EXPECT_NEAR(target->position().z, 0.0f, 1e-3f);
}

TEST_F(TargetDampCameraTest, FrontAtZeroWidensAndMovesBothCameras) {
    camera.upperSoliderYPosition(0.0f);
    camera.UpdateFromController();
    // One update is enough for the size: b = 3.6 gives 0.648, and 4.5 + 0.648 = 5.148.
    EXPECT_NEAR(touchCamera->orthographicSize(), 5.148f, 1e-5f);
    Settle(0.0f);
    EXPECT_NEAR(camera.orthographicSize(), 0.648f, 1e-5f);
    EXPECT_NEAR(touchCamera->transform()->position().y, kInitY + 2.52f, 1e-3f);
    EXPECT_NEAR(target->position().x, 0.0f, 1e-3f);
    // -4 - 3.6 = -7.6, and z below is -3 * 3.6 = -10.8.
    EXPECT_NEAR(target->position().y, -7.6f, 1e-3f);
    EXPECT_NEAR(target->position().z, -10.8f, 1e-3f);
}

TEST_F(TargetDampCameraTest, SizeStopsAtTheWidestWhilePositionsFollow) {
    Settle(10.0f);  // b = 12.6
    // 0.18 * 12.6 = 2.268 is cut to 2, giving 6.5, while the positions below use the full 12.6.
    EXPECT_FLOAT_EQ(touchCamera->orthographicSize(), 6.5f);
    EXPECT_FLOAT_EQ(camera.orthographicSize(), 2.0f);
    EXPECT_NEAR(touchCamera->transform()->position().y, kInitY + 0.7f * 12.6f, 1e-3f);
    EXPECT_NEAR(target->position().y, -4.0f - 12.6f, 1e-3f);
}

TEST_F(TargetDampCameraTest, FrontBelowMinusFourMovesNothing) {
    for (int i = 0; i < 30; ++i) {
        camera.upperSoliderYPosition(-4.01f);
        camera.UpdateFromController();
        eng.Tick();
    }
    // Even x stays at 0.3, so with the front below -4 the update does not centre the camera
    // either.
    EXPECT_EQ(touchCamera->transform()->position(), engine::Vector3(0.3f, kInitY, -10));
    EXPECT_EQ(target->position(), engine::Vector3(0, -4, 0));
    EXPECT_FLOAT_EQ(touchCamera->orthographicSize(), 4.5f);
}

}  // namespace
}  // namespace HC
