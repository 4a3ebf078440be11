/// The house ads on screen: the full-screen card (a tip about the game and a close button) that
/// the desktop ad service shows for interstitial and rewarded ads, and its banner strip. Only
/// interactive runs take the cards over from the service; in scripted runs the service closes
/// them by itself, as it does headless.
#pragma once

#include <imgui.h>

namespace engine {
class Engine;
}
namespace ThirdParty {
class HouseAdProvider;
}

namespace inkfront::client {

/// The banner strip's share of the screen's height, at the bottom. The play screen's controls
/// stand on this band's top edge (their anchors in Prefabs/UI/PlayScreen.json), so that the
/// banner covers none of them at any window size.
inline constexpr float kBannerHeightShare = 0.05f;

/// Where the full-screen card's parts stand on a display of `display` (ImGui units, origin top
/// left): the card, its header's height, the closing cross in its corner and the close button.
struct AdCardLayout {
    ImVec2 min, max;
    float header = 0;
    ImVec2 crossMin, crossMax;
    ImVec2 buttonMin, buttonMax;
};
AdCardLayout LayOutAdCard(ImVec2 display);

/// Finds the game's house-ad service each frame and draws what it shows.
class AdCardView {
  public:
    /// `interactive`: a person is there to close the cards.
    explicit AdCardView(bool interactive) : _interactive(interactive) {}

    /// Looks for the ad service of the scene (it is created with the game's service object).
    void Update(engine::Engine& engine);
    /// True while a card covers the screen (the pointer is then the card's, not the game's).
    bool showing() const;
    /// Closes the card on screen; false when there is none.
    bool Close();
    /// Draws the banner and the card into `list` (ImGui units); a click on the card's buttons
    /// closes it.
    void Draw(ImDrawList* list, ImFont* font, ImVec2 display);

  private:
    bool _interactive;
    ThirdParty::HouseAdProvider* _provider = nullptr;  // owned by the ad controller
    const void* _attachedTo = nullptr;
};

}  // namespace inkfront::client
