/// What the desktop's window manager does for the window: on X11 a window turns full screen only
/// when a window manager answers the request (with none, SDL believes it did and draws a frame
/// of the display's size into the unchanged window).
#pragma once

#include <SDL.h>

namespace inkfront::client {

/// True when a window manager takes the window to full screen on request: on X11 one that says
/// so (_NET_SUPPORTED holds _NET_WM_STATE_FULLSCREEN, its check window alive); on every other
/// video driver SDL's own full screen.
bool WindowManagerDoesFullscreen(SDL_Window* window);

}  // namespace inkfront::client
