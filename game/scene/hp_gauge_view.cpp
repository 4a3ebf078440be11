/*
 * Passes a hit-point fraction to a slider and turns the bar with the main camera late in the
 * frame.
 */
#include "game/scene/hp_gauge_view.h"

#include "engine/core/registry.h"
#include "engine/core/settings.h"
#include "engine/render/camera.h"
#include "engine/ui/slider.h"

namespace HC {

INKFRONT_REGISTER_COMPONENT(HpGaugeView);

void HpGaugeView::Configure(engine::Settings& settings) {
    _gaugeSlider = settings.Ref<engine::Slider>("gaugeSlider");
}

void HpGaugeView::SetGaugeView(float value) {
    if (_gaugeSlider) _gaugeSlider->value(value);
}

void HpGaugeView::FaceCamera() {
    // Copying the rotation, not aiming at the camera's position, keeps the bar parallel to the
    // view.
    if (engine::Camera* camera = engine::Camera::main())
        transform()->rotation(camera->transform()->rotation());
}

void HpGaugeView::LateUpdate() {
    FaceCamera();
}

}  // namespace HC
