/// Where the window stood when the game last closed, kept as window.json in the user's data
/// folder so that the next run opens the same way: the windowed size and position, and whether
/// it was full screen.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <optional>
#include <vector>

namespace inkfront::client {

struct WindowPlacement {
    /// Top-left corner and size of the window when it is not full screen (screen coordinates).
    int x = 0;
    int y = 0;
    int width = 540;
    int height = 960;
    bool fullscreen = false;
};

/// The smallest side a remembered window keeps: smaller ones are grown back to it.
inline constexpr int kMinWindowSide = 200;

/// The placement in `file`; nothing when the file does not exist, and nothing (with a warning)
/// when it is not a placement (not JSON, a missing or non-integer field, a size out of range)
/// or not a regular file (a FIFO or a folder there is never waited on).
std::optional<WindowPlacement> LoadWindowPlacement(const std::filesystem::path& file);
/// Writes `placement` to `file` atomically (a temporary file renamed over it), creating the
/// folder. Throws engine::GameError when it cannot be written.
void SaveWindowPlacement(const std::filesystem::path& file, const WindowPlacement& placement);
/// `placement` made usable on today's displays (their usable bounds): the size shrunk to fit
/// the largest display, and a window whose top edge shows on no display (a screen unplugged
/// since) moved to the centre of the first. No displays: returned unchanged.
WindowPlacement FitToDisplays(WindowPlacement placement, const std::vector<SDL_Rect>& displays);

}  // namespace inkfront::client
