/// The desktop client's frame loop: window events in, 60 logic frames a second (with a few
/// frames of catch-up when the machine falls behind), the world and the UI drawn after each
/// pass, keys for the panel, pause, screenshots and the generate buttons.
#pragma once

#include <fstream>
#include <memory>
#include <optional>
#include <vector>

#include "client/client_options.h"
#include "client/frame_stats.h"
#include "client/platform/input_router.h"
#include "client/platform/pause_state.h"
#include "engine/input/pointer_recording.h"

namespace engine {
class Engine;
class DevicePointer;
}  // namespace engine

namespace inkfront::client {

class LevelPlayer;

class Window;
class ImGuiLayer;
class SceneRenderer;
class UiRenderer;
class BattleHud;
class DebugPanel;
class SoundCues;
class AdCardView;
struct RenderStats;
struct FieldMarker;

/// One run of the game in a window. Construction opens the window, the GL context, ImGui, the
/// audio device (when there is one) and the engine, and boots the first scene.
class GameClient {
  public:
    /// Logic frames run back to back at most when the loop falls behind; older time is dropped.
    static constexpr int kMaxCatchUpFrames = 4;
    /// A scripted run counted from play gives up when play has not begun after this many
    /// frames (a minute of boot and begin screen).
    static constexpr int kBootFrameLimit = 60 * 60;
    /// The watch modes' speeds: a quarter to eight times real time.
    static constexpr double kMinSpeed = 0.25, kMaxSpeed = 8.0;

    explicit GameClient(const ClientOptions& options);
    ~GameClient();
    GameClient(const GameClient&) = delete;
    GameClient& operator=(const GameClient&) = delete;

    /// Plays until the window closes (or, for a scripted run, for its frames); returns the
    /// exit code.
    int Run();

    /// One turn of interactive play: the window's events, the logic frames due by the wall
    /// clock, and a drawn frame when any ran (or while paused). Returns how long the caller may
    /// wait before the next turn, in seconds (0: at once). Run loops on it; a host with a
    /// frame loop of its own (the browser) calls it from there, until quitRequested().
    double Turn();
    /// One frame of a scripted run: runs one logic frame (the level player presses play when
    /// the begin screen shows it), draws and shows it.
    void ScriptedFrame();
    /// Writes a PNG of the next frame drawn, once it is drawn.
    void RequestScreenshot(std::filesystem::path file) { _screenshotPath = std::move(file); }

    engine::Engine& engine() { return *_engine; }
    const FrameStats& stats() const { return _stats; }
    const RenderStats& renderStats() const;
    /// The castles, tents and floors the last drawn frame showed, where it showed them.
    const std::vector<FieldMarker>& fieldMarkers() const;
    bool debugPanelOpen() const;
    /// Esc with nothing open, or the window closed.
    bool quitRequested() const { return _quit; }
    /// True once a scripted run or a watch mode pressed the begin screen's play button.
    bool playPressed() const;
    /// Who plays the levels, their recorder and the watched replay's check.
    const LevelPlayer& levelPlayer() const { return *_levelPlayer; }
    /// The watch modes' speed (1 = real time).
    double speed() const { return _speed; }

  private:
    void Boot();
    bool PollEvents();
    void HandleKey(KeyCommand command);
    void SyncScreenSize();
    void Tick();
    void Render();
    void SaveScreenshot(const std::filesystem::path& file);
    std::filesystem::path NextScreenshotPath() const;
    bool ClosePanel();
    bool watching() const;
    void DrawWatchStatus();
    int ExitCode() const;

    ClientOptions _options;
    std::unique_ptr<LevelPlayer> _levelPlayer;
    /// A scripted run that does not press play replays this from its first frame.
    std::optional<engine::PointerRecording> _startRecording;
    std::unique_ptr<Window> _window;
    std::unique_ptr<ImGuiLayer> _imgui;
    std::unique_ptr<SceneRenderer> _sceneRenderer;
    std::unique_ptr<UiRenderer> _uiRenderer;
    std::unique_ptr<BattleHud> _battleHud;
    std::unique_ptr<DebugPanel> _debugPanel;
    std::unique_ptr<engine::Engine> _engine;
    std::unique_ptr<SoundCues> _soundCues;
    std::unique_ptr<AdCardView> _adCard;
    engine::DevicePointer* _pointer = nullptr;  // owned by the engine's input system
    std::unique_ptr<std::ofstream> _frameLog;
    InputRouter _input;
    FrameStats _stats;
    bool _quit = false;
    bool _failed = false;  // a screenshot could not be written
    PauseState _pause;
    bool _stepRequested = false;
    bool _screenWarned = false;  // a replay's screen differs from the window's (said once)
    double _speed = 1.0;
    Uint64 _lastTurn = 0;  // when the last interactive turn began (performance counter)
    double _behind = 0;    // wall time not yet run as logic frames, in seconds
    std::filesystem::path _screenshotPath;  // the next frame drawn is saved here
    int _screenshotCount = 0;
};

}  // namespace inkfront::client
