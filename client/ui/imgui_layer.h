/// Dear ImGui on the game window: the context, its SDL2 backend and renderer, and the fonts
/// the UI draws text with (DejaVu Sans with IPAex Gothic merged in, so Japanese renders).
#pragma once

#include <SDL.h>
#include <imgui.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace inkfront::client {

class Window;
class ImGuiRenderer;

/// The largest font file read (IPAex Gothic, the largest used, is about 4 MB).
inline constexpr std::uintmax_t kMaxFontBytes = 64u << 20;

/// Adds the TrueType font in `file` to the current context's atlas at `pixels`. Null, with one
/// warning that ends in `without` (what the UI does instead), when no regular file of at most
/// kMaxFontBytes stands there: missing, a FIFO or a folder (never waited on), unreadable.
ImFont* AddFontFile(const std::filesystem::path& file, float pixels, const ImFontConfig& config,
                    const ImWchar* ranges, std::string_view without);

/// One ImGui context for the window. Create after the window (needs its GL context), destroy
/// before it.
class ImGuiLayer {
  public:
    /// Size the UI font is rasterised at; larger UI text is scaled from it.
    static constexpr float kUiFontPixels = 48.0f;
    /// Size of the debug panel's font.
    static constexpr float kPanelFontPixels = 16.0f;

    /// Loads the fonts with every glyph the assets' texts use (found below `assetRoot`).
    ImGuiLayer(Window& window, const std::filesystem::path& assetRoot);
    ~ImGuiLayer();
    ImGuiLayer(const ImGuiLayer&) = delete;
    ImGuiLayer& operator=(const ImGuiLayer&) = delete;

    /// Passes a window event to ImGui.
    void ProcessEvent(const SDL_Event& event);
    /// Starts an ImGui frame (before any UI is drawn this frame).
    void NewFrame();
    /// Draws everything ImGui collected this frame into the bound framebuffer.
    void Render();

    /// The font of the game's UI texts (never null).
    ImFont* uiFont() const { return _uiFont; }
    /// The font of the debug panel (never null).
    ImFont* panelFont() const { return _panelFont; }
    /// True when the debug panel wants the pointer (it is not then the game's).
    bool WantsMouse() const;
    bool WantsKeyboard() const;

  private:
    // Read by the font atlas whenever it is rebuilt, so it lives as long as the context.
    ImVector<ImWchar> _glyphRanges;
    ImFont* _uiFont = nullptr;
    ImFont* _panelFont = nullptr;
    std::unique_ptr<ImGuiRenderer> _renderer;
};

/// The characters every text of the assets and every name of the debug panel uses, plus Latin
/// and the kana blocks, as an ImGui glyph range list (pairs of first and last code point,
/// 0-terminated).
ImVector<ImWchar> CollectGlyphRanges(const std::filesystem::path& assetRoot);

}  // namespace inkfront::client
