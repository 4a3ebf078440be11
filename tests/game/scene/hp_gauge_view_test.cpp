/*
 * Checks that a gauge passes its value to a slider and turns with the main camera. The bar is
 * built from a template whose slider reference points at its own object. Rotation is applied
 * during an engine tick, so each rotation check ticks first.
 */
#include "game/scene/hp_gauge_view.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/ui/slider.h"

namespace HC {
namespace {

class HpGaugeViewTest : public ::testing::Test {
  protected:
    HpGaugeViewTest() {
        const engine::Template bar("HpGaugeViewTest", "hp_gauge_view_test.json",
                                   nlohmann::json::parse(R"({
            "name": "HpBar",
            "components": [
                {"type": "Slider"},
                {"type": "HpGaugeView",
                 "settings": {"gaugeSlider": {"ref": ".", "component": "Slider"}}}]})"));
        engine::SceneObject* object = eng.Instantiate(bar);
        gauge = object->GetComponent<HpGaugeView>();
        slider = object->GetComponent<engine::Slider>();
    }
    engine::Engine eng{engine::EngineOptions{}};
    HpGaugeView* gauge = nullptr;
    engine::Slider* slider = nullptr;
};

TEST_F(HpGaugeViewTest, ValueGoesToTheSlider) {
    gauge->SetGaugeView(0.4f);
    EXPECT_FLOAT_EQ(slider->value(), 0.4f);
}

TEST_F(HpGaugeViewTest, LateInTheFrameTheBarTakesTheMainCameraRotation) {
    engine::SceneObject* cameraObject = eng.CreateObject("Main Camera");
    // The tag is what makes this camera count as the main one; the test gives the bar no other
    // link to it.
    cameraObject->tag("MainCamera");
    cameraObject->AddComponent<engine::Camera>();
    const engine::Quaternion tilt = engine::Quaternion::Euler({-30, 0, 10});
    cameraObject->transform()->rotation(tilt);
    eng.Tick();
    // Compared by the angle between them, since rounding may leave the components slightly apart.
    EXPECT_LT(engine::Quaternion::Angle(gauge->transform()->rotation(), tilt), 1e-3f);
}

TEST_F(HpGaugeViewTest, WithoutMainCameraTheBarKeepsItsRotation) {
    // The tick gives the bar its chance to turn; with no camera it has to keep the identity
    // rotation.
    eng.Tick();
    EXPECT_LT(
        engine::Quaternion::Angle(gauge->transform()->rotation(), engine::Quaternion::identity()),
        1e-6f);
}

}  // namespace
}  // namespace HC
