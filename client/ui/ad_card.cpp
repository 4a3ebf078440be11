/*
 * Draws the house-ad banner and the modal card into an ImGui draw list and closes the card on a
 * click. Update has to run first in a frame, since it looks the provider up anew and the other
 * methods use the pointer it leaves. LayOutAdCard supplies one set of rectangles for both drawing
 * and hit testing. When not interactive, the view draws nothing and reports no card.
 */
#include "client/ui/ad_card.h"

#include <algorithm>
#include <string>

#include "engine/core/engine.h"
#include "services/ads/ad_controller.h"
#include "services/platform/house_ad_provider.h"

namespace inkfront::client {

namespace {

// The card: a share of the window, a dimmed screen around it.
constexpr float kCardWidthShare = 0.84f;
constexpr float kCardHeightShare = 0.56f;
// Alpha 170 of 255 lets about a third of the game's brightness through.
constexpr ImU32 kDim = IM_COL32(0, 0, 0, 170);
constexpr ImU32 kCardColor = IM_COL32(250, 246, 236, 255);
constexpr ImU32 kHeaderColor = IM_COL32(60, 90, 200, 255);
constexpr ImU32 kInk = IM_COL32(40, 36, 48, 255);
constexpr ImU32 kButtonColor = IM_COL32(46, 160, 80, 255);

bool Inside(ImVec2 p, ImVec2 min, ImVec2 max) {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
}

ImU32 ToImColor(engine::Color c) {
    return ImGui::ColorConvertFloat4ToU32({c.r, c.g, c.b, c.a});
}

// Measures with the same `wrap` it draws with, so a wrapped text is centred as a block, its lines
// starting at a common left edge. A `wrap` of 0 keeps the text from wrapping.
void CenteredText(ImDrawList* list, ImFont* font, float size, ImVec2 center, ImU32 color,
                  const char* text, float wrap = 0) {
    ImVec2 extent = font->CalcTextSizeA(size, FLT_MAX, wrap, text);
    list->AddText(font, size, {center.x - extent.x * 0.5f, center.y - extent.y * 0.5f}, color, text,
                  nullptr, wrap);
}

}  // namespace

// Everything is a share of the card, so it scales with the window. On a 1000 x 1000 display the
// card is 840 x 560, from (80, 220) to (920, 780), and its button spans x 290 to 710 and y 668 to
// 740.8.
AdCardLayout LayOutAdCard(ImVec2 display) {
    AdCardLayout out;
    const float w = display.x * kCardWidthShare, h = display.y * kCardHeightShare;
    out.min = {(display.x - w) * 0.5f, (display.y - h) * 0.5f};
    out.max = {out.min.x + w, out.min.y + h};
    out.header = h * 0.16f;
    // The cross takes 0.6 of the header's height with 0.2 above it, which leaves 0.2 below and
    // centres it in the header.
    const float cross = out.header * 0.6f;
    out.crossMin = {out.max.x - cross - out.header * 0.2f, out.min.y + out.header * 0.2f};
    out.crossMax = {out.crossMin.x + cross, out.crossMin.y + cross};
    out.buttonMin = {out.min.x + w * 0.25f, out.max.y - h * 0.2f};
    out.buttonMax = {out.max.x - w * 0.25f, out.max.y - h * 0.07f};
    return out;
}

void AdCardView::Update(engine::Engine& engine) {
    // Cleared before the search, so that a provider that went away with its scene is not used
    // again.
    _provider = nullptr;
    auto* controller = engine.FindObjectOfType<ThirdParty::AdController>();
    if (!controller) return;
    // Yields null when the mediation is of another kind; the view then shows nothing.
    _provider = dynamic_cast<ThirdParty::HouseAdProvider*>(&controller->mediation());
    // Attaches once per provider, not once per frame. `_attachedTo` is only compared, never
    // followed, so it may outlive the provider.
    if (_provider && _interactive && _attachedTo != _provider) {
        _provider->AttachFrontEnd(true);
        _attachedTo = _provider;
    }
}

bool AdCardView::showing() const {
    return _interactive && _provider && _provider->card().has_value();
}

bool AdCardView::Close() {
    if (!showing()) return false;
    _provider->CloseCard();
    return true;
}

void AdCardView::Draw(ImDrawList* list, ImFont* font, ImVec2 display) {
    if (!_interactive || !_provider) return;
    auto banner = _provider->banner();
    if (banner.created && banner.visible) {
        float h = display.y * kBannerHeightShare;
        // Every position other than these three puts the strip at the bottom.
        bool top = banner.position == ThirdParty::BannerPosition::TopCenter ||
                   banner.position == ThirdParty::BannerPosition::TopLeft ||
                   banner.position == ThirdParty::BannerPosition::TopRight;
        ImVec2 min{0, top ? 0 : display.y - h}, max{display.x, top ? h : display.y};
        list->AddRectFilled(min, max, ToImColor(banner.background));
        CenteredText(list, font, h * 0.45f, {display.x * 0.5f, (min.y + max.y) * 0.5f},
                     IM_COL32(255, 255, 255, 230), "Inkfront - draw your army!");
    }

    auto card = _provider->card();
    if (!card) return;
    // Drawn after the banner, so the dimming covers the banner as well.
    list->AddRectFilled({0, 0}, display, kDim);
    const AdCardLayout layout = LayOutAdCard(display);
    const ImVec2 min = layout.min, max = layout.max;
    const float w = max.x - min.x, h = max.y - min.y, header = layout.header;
    float round = w * 0.05f;
    list->AddRectFilled(min, max, kCardColor, round);
    // Shares the card's corner radius, but only at the top, so the header's lower edge meets the
    // card's body straight.
    list->AddRectFilled(min, {max.x, min.y + header}, kHeaderColor, round,
                        ImDrawFlags_RoundCornersTop);
    bool rewarded = card->kind == ThirdParty::HouseAdProvider::CardKind::Rewarded;
    CenteredText(list, font, header * 0.5f, {(min.x + max.x) * 0.5f, min.y + header * 0.5f},
                 IM_COL32(255, 255, 255, 255), rewarded ? "Reward" : "Tip");
    // Wrapping at 0.84 of the card's width leaves at least 8% free on either side.
    CenteredText(list, font, h * 0.06f, {(min.x + max.x) * 0.5f, min.y + h * 0.45f}, kInk,
                 card->tip.c_str(), w * 0.84f);

    // The close buttons: a cross in the corner and a button at the bottom.
    const ImVec2 crossMin = layout.crossMin, crossMax = layout.crossMax;
    const float cross = crossMax.x - crossMin.x;
    // The strokes are inset by a quarter on each side, so the clickable square is twice as wide as
    // the visible cross.
    list->AddLine({crossMin.x + cross * 0.25f, crossMin.y + cross * 0.25f},
                  {crossMax.x - cross * 0.25f, crossMax.y - cross * 0.25f}, IM_COL32_WHITE,
                  cross * 0.12f);
    list->AddLine({crossMax.x - cross * 0.25f, crossMin.y + cross * 0.25f},
                  {crossMin.x + cross * 0.25f, crossMax.y - cross * 0.25f}, IM_COL32_WHITE,
                  cross * 0.12f);
    const ImVec2 buttonMin = layout.buttonMin, buttonMax = layout.buttonMax;
    list->AddRectFilled(buttonMin, buttonMax, kButtonColor, h * 0.03f);
    CenteredText(list, font, h * 0.06f,
                 {(buttonMin.x + buttonMax.x) * 0.5f, (buttonMin.y + buttonMax.y) * 0.5f},
                 IM_COL32_WHITE, "Close");

    // Only the release point counts, and a click elsewhere leaves the card open. As this comes
    // after the drawing, the card is still drawn in the frame that closes it.
    if (ImGui::IsMouseReleased(ImGuiMouseButton_Left)) {
        ImVec2 p = ImGui::GetIO().MousePos;
        if (Inside(p, crossMin, crossMax) || Inside(p, buttonMin, buttonMax))
            _provider->CloseCard();
    }
}

}  // namespace inkfront::client
