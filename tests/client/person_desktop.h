// The path a person takes: the real `inkfront play` in a window on an X server of the test's
// own (Xvfb), its pointer moved and clicked and its keys pressed through the X server (xdotool),
// never through the level player.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "client/platform/screenshot.h"
#include "engine/input/pointer_recording.h"
#include "engine/math/math.h"
#include "engine/ui/rect.h"

namespace persontest {

/// A program running beside the test, its standard output and error written to `log`. Ended
/// (SIGTERM, then SIGKILL) when still running at destruction.
class BackgroundProcess {
  public:
    /// Throws std::runtime_error when it cannot be started.
    BackgroundProcess(const std::filesystem::path& program, const std::vector<std::string>& args,
                      const std::vector<std::string>& environment,
                      const std::filesystem::path& log);
    ~BackgroundProcess();
    BackgroundProcess(const BackgroundProcess&) = delete;
    BackgroundProcess& operator=(const BackgroundProcess&) = delete;

    /// Waits at most `seconds` for the end; the exit code (128 + signal), or none while running.
    std::optional<int> Wait(double seconds);
    pid_t pid() const { return _pid; }

  private:
    pid_t _pid = -1;
    std::optional<int> _exit;
};

/// An X server (Xvfb) on a free display, for as long as the object lives.
class XServer {
  public:
    XServer(int width, int height);
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;
    /// ":N".
    const std::string& display() const { return _display; }

  private:
    std::string _display;
    pid_t _pid = -1;
};

/// A window manager (evilwm: a frame of one pixel, full screen on request) on `server`, for as
/// long as the object lives. Throws std::runtime_error when it does not take the screen.
class WindowManager {
  public:
    WindowManager(const XServer& server, const std::filesystem::path& log);

  private:
    std::optional<BackgroundProcess> _process;
};

/// Where a window's inside stands on the screen (X's pixels from the top left) and its size.
struct WindowGeometry {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const WindowGeometry&) const = default;
};

/// The game in its window, played through the X server's pointer and keyboard. Positions are
/// the game's screen pixels of a 540x960 window (origin bottom left), as the headless runner
/// and replays give them; a larger window of the same shape gets them scaled.
class PersonGame {
  public:
    /// The window's size the layout points (ButtonPoint) are given for, in pixels.
    static constexpr int kWidth = 540, kHeight = 960;

    /// Starts `inkfront play --window WxH --data-dir DIR <args>` on `server` and waits for its
    /// window; width 0 leaves --window out (the window opens as it was last left, and pointer
    /// positions are not scaled). Throws std::runtime_error when no window shows.
    PersonGame(const XServer& server, const std::filesystem::path& dataDir,
               const std::vector<std::string>& args, int width = kWidth, int height = kHeight);

    /// Waits for the begin screen (the configuration loaded) and a second of looking at it, as
    /// a person does, then clicks at `play` (held for `heldSeconds`) until play begins once more
    /// (a person clicks again when nothing happened). Throws std::runtime_error when it does
    /// not.
    void PressPlay(engine::Vector2 play, double heldSeconds = 0);
    /// Moves the pointer there without pressing.
    void MoveTo(engine::Vector2 at);
    /// A click (press and release) at `at`.
    void Click(engine::Vector2 at);
    /// Presses at `from`, moves in `steps` steps to `to` (a frame or so each), releases.
    void Stroke(engine::Vector2 from, engine::Vector2 to, int steps = 20);
    /// What the window shows now: a screenshot taken with F12, read back from its file.
    inkfront::client::Image Screenshot();
    /// Presses a key (an X key name: "Escape", "F1", "space").
    void Key(const std::string& name);
    /// Closes the window as a window manager's close button would (WM_DELETE_WINDOW).
    void CloseWindow();
    /// The window's inside on the screen now.
    WindowGeometry Geometry() const;
    /// Moves the window's inside to (x, y) of the screen and sizes it, as a person dragging
    /// its frame does; waits (at most 5 s) until the window is there.
    void Place(const WindowGeometry& to);
    /// Waits at most `seconds` for the window to change from `from`; the geometry then.
    WindowGeometry WaitForChange(const WindowGeometry& from, double seconds = 5) const;
    /// Waits for the program's end; its exit code, or none when it still runs after `seconds`.
    std::optional<int> WaitForExit(double seconds);
    /// Real time passes.
    static void Sleep(double seconds);

    /// The number of the program's log lines containing `text`.
    int LogCount(const std::string& text) const;
    /// True when the program's log has a line containing `text`.
    bool LogHas(const std::string& text) const;
    /// Waits at most `seconds` for a log line containing `text`.
    bool WaitForLog(const std::string& text, double seconds) const;
    std::string log() const;

  private:
    std::string Xdo(const std::vector<std::string>& args) const;
    std::vector<std::string> WindowPoint(engine::Vector2 at) const;

    std::string _display;
    int _width, _height;
    std::filesystem::path _log;
    std::optional<BackgroundProcess> _game;
    std::string _window;
};

/// Where the game's buttons stand on a 540x960 screen, found by the headless game (the same
/// layout the window draws): the begin screen's play button and the named play-screen ones.
engine::Vector2 ButtonPoint(const std::string& name);
/// The screen rectangle of a generate button's frame (the yellow one of the chosen button) on a
/// 540x960 screen.
engine::Rect ButtonFrame(const std::string& name);

/// `inkfront replay FILE`: its exit code (0 when every hash matched) and what it printed.
std::pair<int, std::string> VerifyHeadless(const std::filesystem::path& replay);

}  // namespace persontest
