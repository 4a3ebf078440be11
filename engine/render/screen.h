/// The screen the cameras project onto: its size in pixels, origin at the bottom left.
/// The client sets the window's size; headless runs keep the portrait reference size.
#pragma once

#include "engine/core/engine.h"

namespace engine {

/// Holds the screen size of one engine. Obtain it with engine.GetSystem<ScreenSystem>() or use
/// the Screen façade over the current engine.
class ScreenSystem : public FrameSystem {
  public:
    /// The reference screen the game is laid out for (portrait).
    static constexpr int kDefaultWidth = 1080;
    static constexpr int kDefaultHeight = 1920;

    /// Created by Engine::GetSystem with the reference size.
    explicit ScreenSystem(Engine&) {}
    /// Width in pixels.
    int width() const { return _width; }
    /// Height in pixels.
    int height() const { return _height; }
    /// Both at least 1 pixel; throws GameError otherwise and keeps the old size.
    void SetResolution(int width, int height);

  private:
    int _width = kDefaultWidth;
    int _height = kDefaultHeight;
};

/// The screen of the current engine.
namespace Screen {
/// Width in pixels.
inline int width() {
    return Engine::Current().GetSystem<ScreenSystem>().width();
}
/// Height in pixels.
inline int height() {
    return Engine::Current().GetSystem<ScreenSystem>().height();
}
/// Sets the size in pixels (the client, on window resize).
inline void SetResolution(int width, int height) {
    Engine::Current().GetSystem<ScreenSystem>().SetResolution(width, height);
}
}  // namespace Screen

}  // namespace engine
