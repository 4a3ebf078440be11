/// The root of the play screen: the draw gauge and the generate buttons.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "game/frame/base_root_view.h"

namespace HC {

class DrawGauge;
class DrawGaugeView;
class GenerateView;
class IGenerateUIEvents;

/// The play screen's generate buttons, by the kind each draws: infantry, archer, cavalry, cannon
/// and fire. A play screen without one of them leaves the player (and the bot) short of a kind.
inline constexpr std::array<std::string_view, 5> GenerateButtonNames = {
    "GenerateInfantryButton", "GenerateArcherButton", "GenerateCavalryButton",
    "GenerateCanonButton", "GenerateBurningButton"};

/// The view of each of GenerateButtonNames among `views`, in that order. Throws
/// engine::GameError "the play screen has no <name>" for the first name no view carries.
std::array<GenerateView*, GenerateButtonNames.size()> FindGenerateButtons(
    const std::vector<GenerateView*>& views);

/// `view` when it shows the gauge (its image is set). Throws engine::GameError "the play screen
/// has no draw gauge" otherwise (null included): the player would not see what drawing costs.
DrawGaugeView* RequireDrawGauge(DrawGaugeView* view);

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
