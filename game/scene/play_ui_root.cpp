/*
 * Links the play screen to the battle: Init collects the generate views, then Bind and
 * StopGenerate pass their calls on to that list. Before Init the list is empty and both do
 * nothing.
 */
#include "game/scene/play_ui_root.h"

#include "engine/core/registry.h"
#include "engine/core/settings.h"
#include "game/drawing/draw_gauge_view.h"
#include "game/drawing/generate_view.h"

namespace HC {

INKFRONT_REGISTER_COMPONENT(PlayUIRoot);

void PlayUIRoot::Configure(engine::Settings& settings) {
    _drawGaugeView = settings.Ref<DrawGaugeView>("drawGaugeView");
}

void PlayUIRoot::Init(DrawGauge* ownDrawGauge) {
    if (_drawGaugeView) _drawGaugeView->Init(ownDrawGauge);
    // Views added below this root later are not reached until Init runs again.
    _generateViews = GetComponentsInChildren<GenerateView>(true);
}

void PlayUIRoot::Bind(IGenerateUIEvents* generateUIEvents) {
    for (GenerateView* view : _generateViews) view->Bind(generateUIEvents);
}

void PlayUIRoot::StopGenerate() {
    for (GenerateView* view : _generateViews) view->StopGenerate();
}

void PlayUIRoot::UpdateFromController(int currentFrame) {
    (void)currentFrame;
}

}  // namespace HC
