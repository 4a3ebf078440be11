/*
 * Connects the gauge model to a filled UI image: Init registers this view with the model, which
 * then calls back with its clamped value after each finite adjustment.
 */
#include "game/drawing/draw_gauge_view.h"

#include "engine/core/registry.h"
#include "engine/core/settings.h"
#include "engine/ui/image.h"
#include "game/drawing/draw_gauge.h"

namespace HC {

INKFRONT_REGISTER_COMPONENT(DrawGaugeView);

void DrawGaugeView::Configure(engine::Settings& settings) {
    _drawGaugeImage = settings.Ref<engine::Image>("drawGaugeImage");
}

void DrawGaugeView::Init(DrawGauge* drawGauge) {
    _drawGauge = drawGauge;
    _drawGauge->Init(this);
}

void DrawGaugeView::UpdateFillAmount(float fillAmount) {
    // The image is optional; without it the model runs on unseen.
    if (_drawGaugeImage) _drawGaugeImage->fillAmount(fillAmount);
}

}  // namespace HC
