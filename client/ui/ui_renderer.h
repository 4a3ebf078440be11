/// Draws the scene's canvases with Dear ImGui's draw lists: images (flat colours, the client's
/// own sprite shapes, fill amounts), texts (the UI font, sized by the canvas scale, aligned and
/// wrapped in their rectangles), the state tint of buttons, toggles and sliders, and the icons
/// of the generate buttons.
#pragma once

#include <imgui.h>

#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/math/math.h"
#include "engine/ui/rect.h"

namespace engine {
class Engine;
class Graphic;
class Image;
class Text;
class Canvas;
}  // namespace engine

namespace HC {
class GenerateView;
}

namespace inkfront::client {

struct WorldLabel;

/// Where a world label's text of `extent` stands on a `width` x `height` framebuffer (pixels,
/// origin bottom left): centred on its point `at`, and moved into the part of the screen that
/// shows the field (inside the edges, above the banner's strip) where it would reach past it;
/// nothing when the whole text lies off the screen (its floor is not on it).
std::optional<engine::Rect> PlaceWorldLabel(engine::Vector2 at, engine::Vector2 extent, int width,
                                            int height);

/// Draws into a draw list of the current ImGui frame.
class UiRenderer {
  public:
    /// `font` is the UI font (rasterised at ImGuiLayer::kUiFontPixels).
    explicit UiRenderer(ImFont* font) : _font(font) {}

    /// Every active root canvas, lowest sorting order first. `framebufferHeight` turns the
    /// engine's bottom-left pixels into ImGui's top-left ones; `pixelToImGui` scales
    /// framebuffer pixels to ImGui's window units.
    void Draw(engine::Engine& engine, ImDrawList* list, int framebufferHeight, float pixelToImGui);

    /// Texts of the world (floor values) under the canvases, white with a dark outline, each
    /// kept whole on the screen (PlaceWorldLabel).
    void DrawWorldLabels(const std::vector<WorldLabel>& labels, ImDrawList* list,
                         int framebufferWidth, int framebufferHeight, float pixelToImGui);

    /// Graphics drawn by the last Draw.
    int lastGraphicCount() const { return _lastCount; }

  private:
    struct Box {
        ImVec2 min, max;  // ImGui units, min = top left
    };
    Box ToBox(const engine::Graphic& graphic) const;
    void DrawImage(const engine::Image& image, ImU32 color);
    void DrawText(const engine::Text& text, const engine::Canvas* canvas, ImU32 color);
    void DrawGenerateIcon(const engine::Graphic& graphic, ImU32 color);
    /// The cover of a generate button that cannot be used now: instead of darkening, the
    /// reason - the gauge one placement costs (the "MAX" tag says the other reason itself).
    void DrawCost(const engine::Image& cover, const HC::GenerateView& view);
    void CollectTints(const engine::Canvas& canvas);

    ImFont* _font;
    ImDrawList* _list = nullptr;
    int _framebufferHeight = 0;
    float _scale = 1;
    std::vector<engine::Canvas*> _canvases;
    std::vector<engine::Graphic*> _graphics;
    std::unordered_map<const engine::Graphic*, float> _tints;
    int _lastCount = 0;
};

}  // namespace inkfront::client
