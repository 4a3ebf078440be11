/// The root of the play screen: the draw gauge and the generate buttons.
#pragma once

#include <vector>

#include "game/frame/base_root_view.h"

namespace HC {

class DrawGauge;
class DrawGaugeView;
class GenerateView;
class IGenerateUIEvents;

/// Settings: "drawGaugeView" (the gauge of the play screen). The generate buttons are found
/// below this root at set-up.
class PlayUIRoot : public BaseRootView {
    INKFRONT_COMPONENT(PlayUIRoot)
  public:
    void Configure(engine::Settings& settings) override;

    /// Binds the gauge view to the player's gauge and collects every GenerateView below this
    /// root in hierarchy order, inactive ones included (the play screen is hidden while the
    /// stage is set up).
    void Init(DrawGauge* ownDrawGauge);
    /// Gives every generate view the receiver of its reports (the play controller).
    void Bind(IGenerateUIEvents* generateUIEvents);
    /// Stops every generate button (the battle has ended).
    void StopGenerate();

    const std::vector<GenerateView*>& generateViews() const { return _generateViews; }
    DrawGaugeView* drawGaugeView() const { return _drawGaugeView; }

    void UpdateFromController(int currentFrame) override;

  private:
    DrawGaugeView* _drawGaugeView = nullptr;
    std::vector<GenerateView*> _generateViews;
};

}  // namespace HC
