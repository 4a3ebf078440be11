/*
 * Opens an SDL window with an OpenGL context, switches it in and out of full screen and keeps its
 * windowed place and size for the next start. The constructor fills _windowed from the options or
 * the placement file, Handle updates it from window events, and the destructor saves it through
 * placement(). Full screen has two forms: the window manager's own, and an ordinary window
 * stretched over the display, which _covering marks.
 */
#include "client/platform/window.h"

#include <stb_image.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "client/platform/window_manager.h"
#include "client/render/gl.h"
#include "client/window_icon_png.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"

namespace inkfront::client {

namespace {

[[noreturn]] void Fail(const std::string& what) {
    throw engine::GameError(what + ": " + SDL_GetError());
}

// A display whose bounds SDL cannot give is left out, so the list can be shorter than the display
// count, even empty.
std::vector<SDL_Rect> UsableDisplayBounds() {
    std::vector<SDL_Rect> displays;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect bounds;
        if (SDL_GetDisplayUsableBounds(i, &bounds) == 0) displays.push_back(bounds);
    }
    return displays;
}

/// The game's icon on the window (the X11 window's _NET_WM_ICON), decoded from the PNG built in.
void SetIcon(SDL_Window* window) {
    int w = 0, h = 0, channels = 0;
    stbi_uc* pixels =
        stbi_load_from_memory(kWindowIconPng, sizeof kWindowIconPng, &w, &h, &channels, 4);
    // An icon that cannot be decoded is no error: the window opens without it.
    if (!pixels) return;
    // The surface borrows the pixels instead of copying them, so they are freed only after it.
    if (SDL_Surface* icon =
            SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32)) {
        SDL_SetWindowIcon(window, icon);
        SDL_FreeSurface(icon);
    }
    stbi_image_free(pixels);
}

}  // namespace

Window::Window(const WindowOptions& options) : _placementFile(options.placementFile) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) Fail("cannot start SDL video");
    // With SDL_VIDEODRIVER unset SDL chose the driver itself, so "offscreen" here means no visible
    // display was found. Someone who set the variable passes this check.
    if (options.needsDisplay && std::getenv("SDL_VIDEODRIVER") == nullptr &&
        std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
        // The destructor does not run when a constructor throws, so each failure path from here on
        // undoes by hand what has been started.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw engine::GameError(
            "no display to open the window on: set DISPLAY (or WAYLAND_DISPLAY), run it under "
            "xvfb-run, or set SDL_VIDEODRIVER=offscreen to play where nobody sees it");
    }
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
    // The corner stays 0, 0 only until the window exists and its real position is read. A
    // remembered placement replaces this whole record, the full-screen flag included.
    _windowed = {0, 0, options.width, options.height, options.fullscreen};
    if (options.restorePlacement && !_placementFile.empty()) {
        if (auto remembered = LoadWindowPlacement(_placementFile)) {
            _windowed = FitToDisplays(*remembered, UsableDisplayBounds());
            x = _windowed.x;
            y = _windowed.y;
        }
    }
#ifdef __EMSCRIPTEN__
    // WebGL 2.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
#else
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
#endif
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // Nothing draws with a stencil; without one a pixel's depth test writes its depth alone.
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);

    // Hidden until full screen is asked for, so that it opens the way it is to stay.
    const Uint32 flags =
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    _window =
        SDL_CreateWindow(options.title.c_str(), x, y, _windowed.width, _windowed.height, flags);
    if (!_window) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        Fail("cannot open the window");
    }
    SetIcon(_window);
    _context = SDL_GL_CreateContext(_window);
    if (!_context) {
        SDL_DestroyWindow(_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        Fail("cannot create an OpenGL 3.3 core context");
    }
    SDL_GL_MakeCurrent(_window, _context);
    // Late swap tearing first, plain vsync when the driver refuses it.
    if (options.vsync) {
        if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    } else {
        SDL_GL_SetSwapInterval(0);
    }
    // Where the window was put (centred when nothing was remembered); the moves that follow
    // the window manager's framing say it again.
    SDL_GetWindowPosition(_window, &_windowed.x, &_windowed.y);
    // This comes after the windowed corner has been read: covering the display moves the window,
    // and a later reading would record the display's corner instead.
    if (_windowed.fullscreen) EnterFullscreen();
    SDL_ShowWindow(_window);
    engine::Log::Info(std::string("OpenGL ") +
                      reinterpret_cast<const char*>(glGetString(GL_VERSION)) + " on " +
                      reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
}

// The placement is saved while the window still exists, because placement() asks SDL for its
// flags. The error is caught because an exception leaving a destructor would end the program.
Window::~Window() {
    if (!_placementFile.empty()) {
        try {
            SaveWindowPlacement(_placementFile, placement());
        } catch (const std::exception& e) {
            engine::Log::Warning(std::string("the window's placement is not kept: ") + e.what());
        }
    }
    SDL_GL_DeleteContext(_context);
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// Pixels, not window units: on a display scaled by 2, a window 800 wide can have a drawable 1600
// wide.
int Window::drawableWidth() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(_window, &w, &h);
    return w;
}

int Window::drawableHeight() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(_window, &w, &h);
    return h;
}

void Window::Swap() {
    SDL_GL_SwapWindow(_window);
}

void Window::ToggleFullscreen() {
    if (IsFullscreen()) {
        LeaveFullscreen();
    } else {
        EnterFullscreen();
    }
}

void Window::EnterFullscreen() {
    if (WindowManagerDoesFullscreen(_window)) {
        SDL_SetWindowFullscreen(_window, SDL_WINDOW_FULLSCREEN_DESKTOP);
        return;
    }
    SDL_Rect display;
    // SDL gives a negative index when it cannot tell the window's display; the first display is
    // used then.
    if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(_window)), &display) != 0) {
        engine::Log::Warning(std::string("no full screen: ") + SDL_GetError());
        return;
    }
    // Set before the move and the resize, so that Handle ignores the events they cause and
    // _windowed still holds the rectangle to return to.
    _covering = true;
    SDL_SetWindowPosition(_window, display.x, display.y);
    SDL_SetWindowSize(_window, display.w, display.h);
}

void Window::LeaveFullscreen() {
    // SDL restores the windowed rectangle itself in this form; the covering form below has to put
    // it back from _windowed.
    if (!_covering) {
        SDL_SetWindowFullscreen(_window, 0);
        return;
    }
    _covering = false;
    SDL_SetWindowSize(_window, _windowed.width, _windowed.height);
    SDL_SetWindowPosition(_window, _windowed.x, _windowed.y);
}

// A covering window carries no full-screen flag in SDL, so the flags alone would miss it.
bool Window::IsFullscreen() const {
    return _covering || (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void Window::KeepPosition(int x, int y) {
    // SDL gives the inside's corner but opens a window with its frame's corner there: without
    // the frame taken off, every start would move the window by the frame's width.
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(_window, &top, &left, &bottom, &right) != 0) top = left = 0;
    // With a frame 5 wide at the left and 30 high at the top, an inside corner at (105, 130) is
    // kept as (100, 100). When the frame's size is unknown, the corner is kept as given.
    _windowed.x = x - left;
    _windowed.y = y - top;
}

void Window::Handle(const SDL_WindowEvent& event) {
    // Full screen and maximized sizes are the display's, not the player's window.
    if (IsFullscreen() || (SDL_GetWindowFlags(_window) & SDL_WINDOW_MAXIMIZED)) return;
    if (event.event == SDL_WINDOWEVENT_MOVED) {
        KeepPosition(event.data1, event.data2);
    } else if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        _windowed.width = event.data1;
        _windowed.height = event.data2;
    }
}

// The stored flag only says how the window was to start, so the present state is asked for.
// Closing in full screen thus saves the windowed rectangle together with fullscreen = true.
WindowPlacement Window::placement() const {
    WindowPlacement p = _windowed;
    p.fullscreen = IsFullscreen();
    return p;
}

}  // namespace inkfront::client
