/// A hit-point bar that always faces the viewer.
#pragma once

#include "engine/core/object.h"

namespace engine {
class Slider;
}

namespace HC {

/// Settings: "gaugeSlider" (the UI slider that shows the value).
class HpGaugeView : public engine::Component {
    INKFRONT_COMPONENT(HpGaugeView)
  public:
    void Configure(engine::Settings& settings) override;

    /// Shows `value`, a fraction of full hit points (nothing without a slider).
    void SetGaugeView(float value);
    /// Turns the bar to the main camera's rotation (nothing without a main camera).
    void FaceCamera();
    /// The bar's slider (nullptr without one); a front end reads the shown value from it.
    engine::Slider* gaugeSlider() const { return _gaugeSlider; }

  protected:
    /// Late in each frame the bar faces the main camera.
    void LateUpdate() override;

  private:
    engine::Slider* _gaugeSlider = nullptr;
};

}  // namespace HC
