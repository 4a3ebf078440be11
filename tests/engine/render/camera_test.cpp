/*
 * Checks how a camera converts points between screen, viewport and world space, how its rays start
 * and run, how the main camera is chosen and how camera settings are read from prefab templates.
 * Most tests share a fixture that owns an engine and builds cameras from a position and Euler
 * angles; a test then sets the projection and compares results with numbers worked out by hand.
 * Round trips compare a conversion with its inverse, while the fixed numbers catch errors that
 * would cancel out in a round trip. The last test goes through written JSON and instantiation
 * instead.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/errors.h"
#include "engine/render/render.h"
#include "support/temp_assets.h"

using namespace engine;

namespace {

// Compares axis by axis, so a failure names the coordinate that is off. The tolerance is absolute
// and applies to each axis, not to the distance between the points.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class CameraTest : public ::testing::Test {
  protected:
    // Places the object before the camera component is added. The object belongs to the fixture's
    // engine, so the returned pointer is good only while that object lives. With the default zero
    // angles the camera looks along +z.
    Camera* MakeCamera(const char* name, Vector3 position, Vector3 euler = {}) {
        SceneObject* o = eng.CreateObject(name);
        o->transform()->position(position);
        o->transform()->eulerAngles(euler);
        return o->AddComponent<Camera>();
    }
    // GoogleTest builds a new fixture for each test, so each gets a new engine. Screen is reached
    // through static calls, and tests that rely on 1080 x 1920 run after one that sets 720 x 1280:
    // in a single process the default size has to come back with the new engine.
    Engine eng{EngineOptions{.loadProjectSettings = false}};
};

TEST_F(CameraTest, ScreenDefaultsToPortraitReferenceAndRefusesEmptySizes) {
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 1920);
    Screen::SetResolution(720, 1280);
    EXPECT_EQ(Screen::width(), 720);
    // A refused size must leave the old one in force, hence the second look at the width: it is
    // still 720, not 0.
    EXPECT_THROW(Screen::SetResolution(0, 1280), GameError);
    EXPECT_EQ(Screen::width(), 720);
}

TEST_F(CameraTest, ConversionsRoundTripForBothProjections) {
    struct Case {
        const char* name;
        bool orthographic;
        Vector3 position;
        Vector3 euler;
    };
    // Each projection runs once straight and once turned about three axes, so a wrong rotation
    // order or a missing inverse rotation shows up in the tilted cases.
    const Case cameras[] = {
        {"touch camera", true, {0, -2, -10}, {0, 0, 0}},
        {"tilted orthographic", true, {1, 2, -8}, {-30, 20, 10}},
        {"perspective", false, {0, -2, -10}, {0, 0, 0}},
        {"tilted perspective", false, {3, -1, -6}, {25, -40, 5}},
    };
    // The centre, two opposite corners and an off-centre pixel, at depths from 0.5 to 10. Depth
    // varies because under perspective the same pixel lies farther from the axis as z grows.
    const Vector3 screenPoints[] = {{540, 960, 10}, {0, 0, 0.5f}, {1080, 1920, 3}, {100, 1500, 7}};
    for (const Case& c : cameras) {
        SCOPED_TRACE(c.name);
        Camera* cam = MakeCamera(c.name, c.position, c.euler);
        cam->orthographic(c.orthographic);
        cam->orthographicSize(4.5f);
        for (Vector3 s : screenPoints) {
            Vector3 world = cam->ScreenToWorldPoint(s);
            // These values are pixels of up to 1920, so 0.02 is about one part in 100,000; the
            // world-space checks below use a tighter bound because their numbers are small.
            ExpectNear(cam->WorldToScreenPoint(world), s, 2e-2f);
            // The z of a screen point is the distance in front of the camera.
            EXPECT_NEAR(Vector3::Dot(world - c.position, cam->transform()->forward()), s.z, 1e-4f);
        }
        // The straight orthographic camera sees up to y = -2 + 4.5 = 2.5, so the points at y 3 and
        // 6 are off its screen. They must still come back unchanged, which rules out clamping to
        // the visible area.
        const Vector3 worldPoints[] = {{0, 0, 0}, {2, 3, 0}, {-1.5f, 6, 1}};
        for (Vector3 w : worldPoints) {
            ExpectNear(cam->ScreenToWorldPoint(cam->WorldToScreenPoint(w)), w, 1e-3f);
            ExpectNear(cam->ViewportToWorldPoint(cam->WorldToViewportPoint(w)), w, 1e-3f);
        }
        eng.Destroy(cam->gameObject());
    }
}

TEST_F(CameraTest, OrthographicTouchCameraMapsTheScreenOntoTheField) {
    Camera* cam = MakeCamera("touch", {0, -2, -10});
    cam->orthographic(true);
    cam->orthographicSize(4.5f);
    EXPECT_NEAR(cam->aspect(), 1080.0f / 1920.0f, 1e-6f);
    // The centre of the screen is the camera's x, y; the top edge is 4.5 above it.
    ExpectNear(cam->ScreenToWorldPoint({540, 960, 10}), {0, -2, 0}, 1e-5f);
    // The half height is 4.5 and the half width 4.5 * 0.5625 = 2.53125. From the camera at (0, -2)
    // the top right corner is therefore x 2.53125, y 2.5, and depth 10 from z -10 lands on z 0.
    ExpectNear(cam->ScreenToWorldPoint({1080, 1920, 10}), {4.5f * 0.5625f, 2.5f, 0}, 1e-5f);
    ExpectNear(cam->ScreenToViewportPoint({270, 480, 0}), {0.25f, 0.25f, 0}, 1e-6f);
    // World y 2.5 is the top edge, so viewport y is 1. The z of 10 is measured from the camera
    // itself, not from its near plane.
    ExpectNear(cam->WorldToViewportPoint({0, 2.5f, 0}), {0.5f, 1, 10}, 1e-5f);
}

TEST_F(CameraTest, OrthographicRayRunsAlongPlusZFromTheNearPlane) {
    Camera* cam = MakeCamera("touch", {0, -2, -10});
    cam->orthographic(true);
    cam->orthographicSize(4.5f);
    // The last point carries a z of 99 to show that a ray depends on the pixel alone and ignores
    // the depth given with it.
    const Vector3 screenPoints[] = {{540, 960, 0}, {0, 0, 0}, {810, 1440, 99}};
    for (Vector3 s : screenPoints) {
        Ray ray = cam->ScreenPointToRay(s);
        ExpectNear(ray.direction, {0, 0, 1}, 1e-6f);
        EXPECT_NEAR(ray.origin.z, -10 + cam->nearClipPlane(), 1e-5f);
        // Every point of the ray projects back onto the pixel it came from.
        Vector3 ground = ray.GetPoint(10 - cam->nearClipPlane());
        // The ray starts at z -10 + near, so going 10 - near along +z ends at z 0 whatever the
        // near distance is.
        EXPECT_NEAR(ground.z, 0, 1e-4f);
        Vector3 back = cam->WorldToScreenPoint(ground);
        // Only x and y are compared: the ground point lies at depth 10, while the pixels were
        // given with z 0 or 99.
        EXPECT_NEAR(back.x, s.x, 1e-2f);
        EXPECT_NEAR(back.y, s.y, 1e-2f);
    }
    // The lower left corner is half a view away from the camera: y = -2 - 4.5 = -6.5. The z of
    // -9.7 is -10 plus the default near distance of 0.3.
    ExpectNear(cam->ScreenPointToRay({0, 0, 0}).origin, {-4.5f * 0.5625f, -6.5f, -9.7f}, 1e-5f);
}

TEST_F(CameraTest, PerspectiveRayLeavesTheCameraThroughThePixel) {
    Camera* cam = MakeCamera("eye", {0, 0, -10});
    // The angle is the vertical one. Half of it is 45 degrees, whose tangent is 1, so the half
    // height equals the distance and the half width is the aspect times that.
    cam->fieldOfView(90);
    // At distance 10 a 90 degree view is 20 high and 20 × aspect wide.
    ExpectNear(cam->ViewportToWorldPoint({1, 1, 10}), {10 * 0.5625f, 10, 0}, 1e-4f);
    Ray ray = cam->ViewportPointToRay({1, 1, 0});
    Vector3 expected = Vector3{0.5625f, 1, 1}.normalized();
    ExpectNear(ray.direction, expected, 1e-5f);
    // The direction (0.5625, 1, 1) is left unnormalised here because its z is 1: scaled by 0.3 it
    // ends exactly on the near plane at z -9.7.
    ExpectNear(ray.origin, Vector3{0, 0, -10} + Vector3{0.5625f, 1, 1} * 0.3f, 1e-5f);
}

TEST_F(CameraTest, ViewportRectAndScreenSizeShapeTheConversions) {
    Camera* cam = MakeCamera("right half", {0, 0, -10});
    cam->orthographic(true);
    // The rectangle is x, y, width and height as fractions of the screen. On 1000 x 500 it covers
    // pixels 500 to 1000 across and the full 500 in height, hence an aspect of 1 rather than 2.
    cam->rect({0.5f, 0, 0.5f, 1});
    Screen::SetResolution(1000, 500);
    EXPECT_NEAR(cam->aspect(), 1.0f, 1e-6f);
    // Pixel 500 is the left edge of this camera's part of the screen, so its viewport x is 0 and
    // not 0.5.
    ExpectNear(cam->ScreenToViewportPoint({500, 250, 0}), {0, 0.5f, 0}, 1e-6f);
    ExpectNear(cam->ViewportToScreenPoint({1, 1, 0}), {1000, 500, 0}, 1e-4f);
    // A rectangle without width or a view without height would lead to a division by zero, and
    // half of 180 degrees has no finite tangent, so the setters refuse such values at once.
    EXPECT_THROW(cam->rect({0, 0, 0, 1}), GameError);
    EXPECT_THROW(cam->orthographicSize(0), GameError);
    EXPECT_THROW(cam->fieldOfView(180), GameError);
    EXPECT_THROW(cam->nearClipPlane(2000), GameError);
}

TEST_F(CameraTest, MainIsTheFirstActiveCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* untagged = MakeCamera("ui", {});
    EXPECT_EQ(Camera::main(), nullptr);
    // Made before the other tagged cameras, so it precedes them in the hierarchy and takes over as
    // soon as its object is activated further down.
    Camera* hidden = MakeCamera("hidden", {});
    hidden->gameObject()->tag("MainCamera");
    hidden->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    SceneObject* rig = eng.CreateObject("rig");
    Camera* second = MakeCamera("second", {});
    second->gameObject()->tag("MainCamera");
    Camera* first = MakeCamera("first", {});
    first->gameObject()->tag("MainCamera");
    // "first" woke later but comes first in the hierarchy once it is under the earlier root.
    first->transform()->SetParent(rig->transform());
    EXPECT_EQ(Camera::main(), first);
    // Switching off the component is enough to be passed over, even though the object stays active
    // and tagged.
    first->enabled(false);
    EXPECT_EQ(Camera::main(), second);
    hidden->gameObject()->SetActive(true);
    EXPECT_EQ(Camera::main(), hidden);
    untagged->depth(-1);
    auto all = Camera::allCameras();
    // The three are untagged, hidden and second; first is still disabled and does not count.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all.front(), untagged);
    eng.Destroy(hidden->gameObject());
    eng.Tick();
    EXPECT_EQ(Camera::main(), second);
}

TEST(CameraSettingsTest, TemplateSettingsAreReadAndBadValuesNamed) {
    testsupport::TempAssets assets;
    assets.Write("Resources/Prefabs/Cam.json", R"({"name": "Cam", "tag": "MainCamera",
        "components": [{"type": "Camera", "settings": {"orthographic": true,
            "orthographicSize": 4.5, "nearClipPlane": 0.1, "farClipPlane": 50,
            "rect": [0, 0, 1, 0.5], "depth": 2, "backgroundColor": [0.2, 0.3, 0.4]}}]})");
    assets.Write("Resources/Prefabs/BadCam.json", R"({"name": "BadCam",
        "components": [{"type": "Camera", "settings": {"orthographicSize": -1}}]})");
    // Declared after the temporary assets, so it is destroyed before them.
    Engine eng;
    SceneObject* o = eng.Instantiate(*eng.resources().Load("Prefabs/Cam"));
    auto* cam = o->GetComponent<Camera>();
    ASSERT_NE(cam, nullptr);
    EXPECT_TRUE(cam->orthographic());
    EXPECT_FLOAT_EQ(cam->orthographicSize(), 4.5f);
    EXPECT_FLOAT_EQ(cam->nearClipPlane(), 0.1f);
    EXPECT_FLOAT_EQ(cam->farClipPlane(), 50);
    EXPECT_EQ(cam->rect(), (ViewportRect{0, 0, 1, 0.5f}));
    EXPECT_FLOAT_EQ(cam->depth(), 2);
    EXPECT_FLOAT_EQ(cam->backgroundColor().b, 0.4f);
    EXPECT_EQ(Camera::main(), cam);
    // A plain EXPECT_THROW could not look at the text. The message has to name both the file and
    // the setting, so that a bad value can be found among many prefabs.
    try {
        eng.Instantiate(*eng.resources().Load("Prefabs/BadCam"));
        ADD_FAILURE() << "no error";
    } catch (const AssetError& e) {
        std::string message = e.what();
        EXPECT_NE(message.find("BadCam.json"), std::string::npos) << message;
        EXPECT_NE(message.find("orthographicSize"), std::string::npos) << message;
    }
}

}  // namespace
