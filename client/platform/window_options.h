/// How the game window opens: plain data, without SDL, so that the command line program can
/// fill it in without the window's headers.
#pragma once

#include <filesystem>
#include <string>

namespace inkfront::client {

/// The longest side a window may have: beyond any real screen (SDL refuses larger), so a larger
/// value is a mistake or a damaged file, not a window.
inline constexpr int kMaxWindowSide = 16384;

/// How the window opens.
struct WindowOptions {
    /// Size in screen coordinates (portrait by default).
    int width = 540;
    int height = 960;
    bool fullscreen = false;
    /// Wait for the display's refresh on each swap (interactive play); off for scripted runs.
    bool vsync = true;
    std::string title = "Inkfront";
    /// Where the size, position and full-screen state are kept between runs: written when the
    /// window closes. Empty keeps nothing.
    std::filesystem::path placementFile;
    /// Open as placementFile remembers (fitted to today's displays) instead of width, height
    /// and fullscreen, when it holds a placement.
    bool restorePlacement = false;
    /// A person is to see it: refused on SDL's offscreen driver unless SDL_VIDEODRIVER asked
    /// for that one (SDL falls back to it when there is no display, and the game would run on
    /// where nobody sees it).
    bool needsDisplay = false;
};

}  // namespace inkfront::client
