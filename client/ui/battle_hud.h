/// The battle's heads-up display, drawn by the client over the play screen: a hit-point bar for
/// each castle at the top (the enemy's above, the player's in blue below it), whatever the camera
/// shows, and a marker at the edge of the HUD for every castle, tent and multiplying floor that
/// the HUD's bands (the top bars, the gauge and the generate buttons) cover. On the begin screen
/// the enemy's castle and tents that lie off the screen get a marker at its edge, toward them.
#pragma once

#include <imgui.h>

#include <vector>

#include "client/render/scene_renderer.h"

namespace engine {
class Engine;
}

namespace inkfront::client {

/// Where the HUD's bands lie on the framebuffer (pixels, origin bottom left).
struct HudLayout {
    int width = 0, height = 0;
    /// The play screen's bottom controls (gauge and buttons) reach up to here.
    float bottomEdge = 0;
    /// The castles' bars reach down to here.
    float topEdge = 0;
    /// Pixels per pixel of the 540 x 960 reference window.
    float scale = 1;
};

/// A field marker moved to the edge of the HUD that covers it.
struct PlacedMarker {
    FieldMarker marker;
    /// Framebuffer pixels on the band's edge where the marker's tip points toward the object.
    engine::Vector2 at{};
    /// True at the bottom band (the tip points down), false at the top bars (it points up).
    bool bottom = true;
};

/// The markers of `markers` that the HUD's bands cover, each moved to the band's edge above (or
/// below) the object and kept on screen. Objects off the screen and those in plain view get none.
std::vector<PlacedMarker> PlaceMarkers(const std::vector<FieldMarker>& markers,
                                       const HudLayout& layout);

/// The begin screen's markers: the enemy's castle and tents off the screen, each named and moved
/// to the screen's edge above or below it (above the banner), its tip pointing toward it.
std::vector<PlacedMarker> PlaceBeginMarkers(const std::vector<FieldMarker>& markers, int width,
                                            int height);

class BattleHud {
  public:
    explicit BattleHud(ImFont* font) : _font(font) {}

    /// The bands of the play screen of `engine` at this framebuffer size; false while the play
    /// screen is not shown (the begin screen, the results, another scene).
    bool Measure(engine::Engine& engine, int width, int height, HudLayout& layout);

    /// Draws the bars and markers while the play screen is shown, the enemy's markers on the begin
    /// screen; nothing otherwise.
    void Draw(engine::Engine& engine, const std::vector<FieldMarker>& markers, ImDrawList* list,
              int width, int height, float pixelToImGui);

  private:
    void DrawCastleBar(bool own, float hp, float top, const HudLayout& layout);
    void DrawMarker(const PlacedMarker& placed, const HudLayout& layout);
    ImVec2 ToImGui(float x, float y) const { return {x * _toImGui, (_height - y) * _toImGui}; }

    ImFont* _font;
    ImDrawList* _list = nullptr;
    float _toImGui = 1;
    int _height = 0;
};

}  // namespace inkfront::client
