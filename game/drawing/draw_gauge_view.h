/// The draw gauge's view on the play screen: a UI image drawn by fill amount.
#pragma once

#include "engine/core/object.h"
#include "game/drawing/gauge_fill_amount.h"

namespace engine {
class Image;
}

namespace HC {

class DrawGauge;

/// Settings: "drawGaugeImage" (the filled Image).
class DrawGaugeView : public engine::Component, public IGaugeFillAmount {
    INKFRONT_COMPONENT(DrawGaugeView)
  public:
    void Configure(engine::Settings& settings) override;

    /// Keeps the model and makes this view its gauge view.
    void Init(DrawGauge* drawGauge);
    /// The image's fill amount becomes the value.
    void UpdateFillAmount(float fillAmount) override;

    engine::Image* drawGaugeImage() const { return _drawGaugeImage; }

  private:
    engine::Image* _drawGaugeImage = nullptr;
    DrawGauge* _drawGauge = nullptr;
};

}  // namespace HC
