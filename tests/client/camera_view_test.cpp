/*
 * Checks that the matrices handed to the renderer agree with the engine's own camera and transform
 * arithmetic. World points are put through the view-projection matrix and viewport and compared
 * with the pixel the engine camera gives, once per projection kind. Depth order and the direction
 * towards the camera are checked on the same view. A second test compares world matrices with the
 * engine's transforms through a turned and scaled parent. The engine's answer is the reference
 * throughout, so a change of convention on one side only shows up here.
 */
#include "client/render/camera_view.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace {

using inkfront::client::CameraView;
using inkfront::client::LocalMatrix;
using inkfront::client::MakeCameraView;
using inkfront::client::ToGlm;
using inkfront::client::WorldMatrix;

/// The framebuffer pixel the GL matrices put a world point on.
glm::vec2 Project(const CameraView& view, engine::Vector3 world) {
    // The division by w gives the perspective its foreshortening. It needs a point in front of the
    // camera, as w is zero or negative for others under a perspective projection.
    glm::vec4 clip = view.viewProjection * glm::vec4(ToGlm(world), 1);
    glm::vec3 ndc = glm::vec3(clip) / clip.w;
    // Normalised coordinates run from -1 to 1, so -1 lands on the viewport's near edge, 0 on its
    // middle and 1 on its far edge.
    return {view.viewport.x + (ndc.x * 0.5f + 0.5f) * view.viewport.width,
            view.viewport.y + (ndc.y * 0.5f + 0.5f) * view.viewport.height};
}

// The parameter picks the projection: true for orthographic, false for perspective.
class CameraViewTest : public ::testing::TestWithParam<bool> {
  protected:
    engine::Engine _engine{engine::EngineOptions{{}, 1, false}};
};

TEST_P(CameraViewTest, APointLandsOnThePixelTheEngineCameraNames) {
    _engine.GetSystem<engine::ScreenSystem>().SetResolution(540, 960);
    auto* object = _engine.CreateObject("Camera");
    // The camera is off centre and turned about all three axes, so a swapped axis or a wrong sign
    // moves the points instead of cancelling out.
    object->transform()->position({0.5f, -2, -12});
    object->transform()->eulerAngles({-20, 5, 3});
    auto* camera = object->AddComponent<engine::Camera>();
    camera->orthographic(GetParam());
    camera->orthographicSize(4.5f);
    camera->fieldOfView(60);
    // The viewport covers part of the screen: at 540 pixels it starts at 54 and is 432 wide, so
    // its middle is at 270. Leaving out the offset or the width would shift the points.
    camera->rect({0.1f, 0.0f, 0.8f, 1.0f});
    CameraView view = MakeCameraView(*camera);
    for (engine::Vector3 p : {engine::Vector3{0, 0, 0}, engine::Vector3{2, 3, -0.5f},
                              engine::Vector3{-2.5f, -6, 0.2f}, engine::Vector3{1, 7, -1}}) {
        engine::Vector3 expected = camera->WorldToScreenPoint(p);
        glm::vec2 got = Project(view, p);
        EXPECT_NEAR(got.x, expected.x, 0.05f);
        EXPECT_NEAR(got.y, expected.y, 0.05f);
    }
    // Nearer points get smaller depths (so the depth test keeps what is in front).
    glm::vec4 nearer =
        view.viewProjection *
        glm::vec4(ToGlm(camera->transform()->position() + camera->transform()->forward() * 3.0f),
                  1);
    glm::vec4 farther =
        view.viewProjection *
        glm::vec4(ToGlm(camera->transform()->position() + camera->transform()->forward() * 9.0f),
                  1);
    // Depths are compared after dividing by w, because clip z alone is not the depth that the
    // depth test sees.
    EXPECT_LT(nearer.z / nearer.w, farther.z / farther.w);
    EXPECT_NEAR(glm::length(view.toCamera + ToGlm(camera->transform()->forward())), 0, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(OrthographicAndPerspective, CameraViewTest, ::testing::Bool());

TEST(TransformMatrix, MatchesTheEngineTransformThroughParents) {
    engine::Engine eng{engine::EngineOptions{{}, 1, false}};
    auto* parent = eng.CreateObject("Parent");
    parent->transform()->localPosition({1, 2, 3});
    // With the half turn and the scale of 2, order matters: the child's origin (0.5, -1, 0) is
    // scaled to (1, -2, 0), turned to (-1, 2, 0) and moved to (0, 4, 3).
    parent->transform()->localEulerAngles({0, 0, 180});
    parent->transform()->localScale({2, 2, 2});
    auto* child = eng.CreateObject("Child", parent->transform());
    child->transform()->localPosition({0.5f, -1, 0});
    child->transform()->localEulerAngles({-90, 0, 0});
    for (engine::Vector3 local :
         {engine::Vector3{0, 0, 0}, engine::Vector3{0, 1, 0}, engine::Vector3{0.3f, 0.2f, 1}}) {
        engine::Vector3 expected = child->transform()->TransformPoint(local);
        glm::vec4 got = WorldMatrix(*child->transform()) * glm::vec4(ToGlm(local), 1);
        EXPECT_NEAR(got.x, expected.x, 1e-4f);
        EXPECT_NEAR(got.y, expected.y, 1e-4f);
        EXPECT_NEAR(got.z, expected.z, 1e-4f);
    }
    // The soldier's turn: local up (0, 1, 0) points at the camera (-z).
    glm::vec4 up = LocalMatrix(*child->transform()) * glm::vec4(0, 1, 0, 0);
    // The fourth component is 0, so the child's position does not count, and the local matrix
    // leaves out the parent's scale, so the length stays 1.
    EXPECT_NEAR(up.z, -1, 1e-5f);
}

}  // namespace
