/// The F1 panel (Dear ImGui): frame times, what the scene holds, and the paused banner.
#pragma once

namespace engine {
class Engine;
}

namespace inkfront::client {

class FrameStats;
struct RenderStats;

/// Drawn inside an ImGui frame.
class DebugPanel {
  public:
    bool open() const { return _open; }
    void Toggle() { _open = !_open; }
    /// The panel, when open.
    void Draw(engine::Engine& engine, const FrameStats& frames, const RenderStats& render);
    /// A banner at the top of the window while the logic frames stand still.
    void DrawPausedBanner();

  private:
    bool _open = false;
};

}  // namespace inkfront::client
