/*
 * Connects the play screen's gauge and generate buttons to the battle. Configure has to resolve
 * the gauge before Init binds it, and Init has to collect the buttons before Bind or StopGenerate,
 * which walk that list and do nothing while it is empty. The free functions throw when a part is
 * missing, whereas Init skips a missing gauge.
 */
#include "game/scene/play_ui_root.h"

#include <algorithm>
#include <string>

#include "engine/core/errors.h"
#include "engine/core/registry.h"
#include "engine/core/settings.h"
#include "game/drawing/draw_gauge_view.h"
#include "game/drawing/generate_view.h"

namespace HC {

INKFRONT_REGISTER_COMPONENT(PlayUIRoot);

std::array<GenerateView*, GenerateButtonNames.size()> FindGenerateButtons(
    const std::vector<GenerateView*>& views) {
    std::array<GenerateView*, GenerateButtonNames.size()> found{};
    for (std::size_t k = 0; k < found.size(); ++k) {
        // When two views share a name, the one earlier in `views` is taken.
        auto it = std::find_if(views.begin(), views.end(), [&](GenerateView* v) {
            return v->gameObject()->name() == GenerateButtonNames[k];
        });
        if (it == views.end())
            throw engine::GameError("the play screen has no " +
                                    std::string(GenerateButtonNames[k]));
        found[k] = *it;
    }
    return found;
}

DrawGaugeView* RequireDrawGauge(DrawGaugeView* view) {
    if (!view || !view->drawGaugeImage())
        throw engine::GameError("the play screen has no draw gauge");
    return view;
}

void PlayUIRoot::Configure(engine::Settings& settings) {
    _drawGaugeView = settings.Ref<DrawGaugeView>("drawGaugeView");
}

void PlayUIRoot::Init(DrawGauge* ownDrawGauge) {
    if (_drawGaugeView) _drawGaugeView->Init(ownDrawGauge);
    // Replaces the list, so buttons added below the root later stay unbound until Init and Bind
    // run again.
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
