/// The game window: an SDL2 window with an OpenGL 3.3 core context. Opening it starts SDL's
/// video (and events); closing it shuts them down. One window per process. It can remember its
/// size, position and full-screen state between runs (window_placement.h).
#pragma once

#include <SDL.h>

#include <filesystem>
#include <string>

#include "client/platform/window_options.h"
#include "client/platform/window_placement.h"

namespace inkfront::client {

/// An open window with its current GL context. Throws engine::GameError when SDL or the GL
/// context cannot be started (the message carries SDL's reason).
class Window {
  public:
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* handle() const { return _window; }
    SDL_GLContext context() const { return _context; }
    /// Size of the framebuffer in pixels (larger than the window size on high-density screens).
    int drawableWidth() const;
    int drawableHeight() const;
    /// Shows the frame just drawn.
    void Swap();
    /// Switches between a desktop-sized full screen and the window. Where no window manager
    /// does full screen, the window itself is moved and sized over its display.
    void ToggleFullscreen();
    /// Follows moves and resizes, so that the windowed placement is known while full screen.
    void Handle(const SDL_WindowEvent& event);
    /// The windowed size and position, and whether the window is full screen now. The position
    /// is of the window manager's frame around the window: where opening a window puts it.
    WindowPlacement placement() const;

  private:
    bool IsFullscreen() const;
    void EnterFullscreen();
    void LeaveFullscreen();
    /// Notes the window's position (SDL's, of its inside) as its frame's.
    void KeepPosition(int x, int y);

    SDL_Window* _window = nullptr;
    SDL_GLContext _context = nullptr;
    std::filesystem::path _placementFile;
    WindowPlacement _windowed;
    /// Full screen made by hand: the window covers its display.
    bool _covering = false;
};

}  // namespace inkfront::client
