// The desktop game: one window, one engine, one logic frame at a time.
//
// How one window frame runs (Run, interactive; ScriptedFrame does the same once per loop turn
// without waiting, for --frames runs):
//   1. PollEvents: SDL events become pointer state for the engine's device pointer (mouse and
//      touch, through platform/input_router), key commands (1-5, Space, F1, F12, Esc), window
//      size changes; the drawable size is handed to the engine's screen.
//   2. The loop measures how far the wall clock is ahead of the logic and runs Tick as many
//      times as whole 1/60 s frames are due (at most kMaxCatchUpFrames; the rest is dropped).
//      One such turn is Turn: the desktop's Run waits between turns, the browser's frame loop
//      (platform/browser_main) calls it once per animation frame.
//   3. Tick: the level player (level_player.h) taps play for a watch mode or a scripted run and
//      gives the level's policy (the bot, a replay, a pointer recording) its frame; then
//      Engine::Tick runs the frame described in engine/core/engine.cpp (pointer, fixed steps
//      and physics, Start, Update - where `Main` forwards the frame to the battle's
//      controllers -, coroutines, animators, LateUpdate, timers, end of frame). After it the
//      level player's recorder and replay check follow the frame, the sound cues turn what
//      happened into sounds (audio/), and the house-ad card takes over the pointer while it
//      shows. In the watch modes Space pauses, '.' steps one frame and +/- change the speed.
//   4. Render: the scene through the main camera (render/scene_renderer with models/ for the
//      low-poly models and poses), then every canvas and the debug panel through Dear ImGui
//      (ui/), then a requested screenshot is read back (platform/screenshot); Swap shows it.
// Nothing of the battle depends on how many window frames are drawn: drawing only reads.
#include "client/game_client.h"

#include <fmt/format.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "app/localization/localization_data_base.h"
#include "app/options/option_menu.h"
#include "client/audio/mixer_audio_backend.h"
#include "client/audio/sound_cues.h"
#include "client/level_player.h"
#include "client/platform/application_focus.h"
#include "client/platform/screenshot.h"
#include "client/platform/window.h"
#include "client/render/gl.h"
#include "client/render/scene_renderer.h"
#include "client/ui/ad_card.h"
#include "client/ui/battle_hud.h"
#include "client/ui/debug_panel.h"
#include "client/ui/imgui_layer.h"
#include "client/ui/ui_commands.h"
#include "client/ui/ui_renderer.h"
#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/input/device_pointer.h"
#include "engine/input/input_system.h"
#include "engine/input/pointer_recording.h"
#include "engine/render/screen.h"
#include "game/flow/stage_choice.h"

namespace inkfront::client {

namespace {

constexpr double kFrameSeconds = engine::Engine::kFrameTime;

std::string FormatMs(double ms) {
    char text[32];
    std::snprintf(text, sizeof(text), "%.2f ms", ms);
    return text;
}

double Seconds(Uint64 from, Uint64 to) {
    return static_cast<double>(to - from) / static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

GameClient::GameClient(const ClientOptions& options)
    : _options(options), _levelPlayer(std::make_unique<LevelPlayer>(options)) {
    const bool person = _options.player == Player::Person;

    // Touches reach the game once, as touches; the mouse never poses as a finger.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    WindowOptions windowOptions = _options.window;
    windowOptions.vsync = _options.frames == 0;
    windowOptions.needsDisplay = _options.frames == 0;
    // Only a player's window is remembered; scripted runs open as they are told.
    if (_options.frames == 0) windowOptions.placementFile = engine::UserDataDir() / "window.json";
    _window = std::make_unique<Window>(windowOptions);
    _imgui = std::make_unique<ImGuiLayer>(*_window, engine::AssetRoot());
    _sceneRenderer = std::make_unique<SceneRenderer>();
    _uiRenderer = std::make_unique<UiRenderer>(_imgui->uiFont());
    _battleHud = std::make_unique<BattleHud>(_imgui->uiFont());
    _debugPanel = std::make_unique<DebugPanel>();

    engine::EngineOptions engineOptions;
    // The watch modes keep the player's progress and settings out of it: their levels come
    // from the replay or the options, in a memory-only store.
    if (person) engineOptions.prefsFile = engine::UserDataDir() / "prefs.json";
    engineOptions.seed = _levelPlayer->seed();
    _engine = std::make_unique<engine::Engine>(engineOptions);
    _levelPlayer->PrepareEngine(*_engine);
    if (person && _options.creative > 0) {
        HC::SelectCreativeStage(_engine->prefs(), _options.creative);
        _engine->prefs().Save();
    } else if (person && _options.stage > 0) {
        HC::SelectStage(_engine->prefs(), _options.stage);
        _engine->prefs().Save();
    }

    if (auto mixer = MixerAudioBackend::Open())
        _engine->GetSystem<engine::AudioSystem>().SetBackend(std::move(mixer));
    _soundCues = std::make_unique<SoundCues>();
    _adCard = std::make_unique<AdCardView>(_options.frames == 0 && person);

    auto& input = _engine->GetSystem<engine::InputSystem>();
    if (_options.frames == 0 && person) {
        _pointer = &input.UseBackend<engine::DevicePointer>();
        _input.SetPointer(_pointer);
    } else if (person && !_options.pressPlay && !_options.input.empty()) {
        _startRecording = engine::PointerRecording::Load(_options.input);
        input.UseBackend<engine::RecordedPointer>(*_startRecording);
    }
    if (!_options.frameLog.empty()) {
        _frameLog = std::make_unique<std::ofstream>(_options.frameLog);
        if (!*_frameLog)
            throw engine::GameError("cannot write the frame log " + _options.frameLog.string());
        *_frameLog << "frame,logic_ms,drawing_ms,frame_ms,own_soldiers,enemy_soldiers,instances,"
                      "mesh_uploads,draw_calls\n";
    }
    SyncScreenSize();
    // The labels that name the pointer speak of a finger on a machine with a touch screen.
    HyperCasualTemplate::UsePointerWording(SDL_GetNumTouchDevices() > 0
                                               ? HyperCasualTemplate::PointerWording::Touch
                                               : HyperCasualTemplate::PointerWording::Mouse);
    Boot();
    _lastTurn = SDL_GetPerformanceCounter();
}

GameClient::~GameClient() {
    _levelPlayer->Close(*_engine);
    // The scene goes before the sounds and the GL objects it might still refer to.
    _engine.reset();
}

void GameClient::Boot() {
    auto scenes = engine::AssetRoot() / "Scenes";
    for (const std::string& name : {_options.bootScene, std::string("Main")}) {
        if (std::filesystem::exists(scenes / (name + ".json"))) {
            if (name != _options.bootScene)
                engine::Log::Warning("no scene " + _options.bootScene + ", starting " + name);
            _engine->LoadSceneImmediately(name);
            return;
        }
    }
    throw engine::GameError("no scene to start: neither " + _options.bootScene +
                            ".json nor Main.json is in " + scenes.string());
}

void GameClient::SyncScreenSize() {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(_window->handle(), &ww, &wh);
    int dw = _window->drawableWidth(), dh = _window->drawableHeight();
    _input.SetSizes(ww, wh, dw, dh);
    auto& screen = _engine->GetSystem<engine::ScreenSystem>();
    if (_options.player == Player::Replay) {
        // A replay plays on its own screen size whatever the window shows.
        if ((dw != screen.width() || dh != screen.height()) && !_screenWarned) {
            engine::Log::Warning("the window shows " + std::to_string(dw) + "x" +
                                 std::to_string(dh) + " pixels, the replay plays on " +
                                 std::to_string(screen.width()) + "x" +
                                 std::to_string(screen.height()) + "; the picture is cut");
            _screenWarned = true;
        }
        return;
    }
    if (dw > 0 && dh > 0 && (screen.width() != dw || screen.height() != dh))
        screen.SetResolution(dw, dh);
}

bool GameClient::PollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        _imgui->ProcessEvent(event);
        switch (event.type) {
            case SDL_QUIT:
                _quit = true;
                break;
            case SDL_KEYDOWN:
                if (event.key.repeat || (_debugPanel->open() && _imgui->WantsKeyboard())) break;
                if (auto command = CommandForKey(event.key.keysym.sym)) HandleKey(*command);
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) SyncScreenSize();
                if (auto focus = FocusChange(event)) DeliverApplicationFocus(*_engine, *focus);
                _window->Handle(event.window);
                // The battle waits while the player is in another window or the window (the
                // browser's tab) is hidden (not in scripted runs, whose frames must not depend
                // on the desktop).
                if (_options.frames == 0 && (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                                             event.window.event == SDL_WINDOWEVENT_HIDDEN))
                    _pause.FocusLost();
                if (_options.frames == 0 && (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                                             event.window.event == SDL_WINDOWEVENT_SHOWN))
                    _pause.FocusGained();
                _input.Handle(event);
                break;
            default: {
                bool pointerEvent = event.type == SDL_MOUSEBUTTONDOWN ||
                                    event.type == SDL_MOUSEBUTTONUP ||
                                    event.type == SDL_MOUSEMOTION;
                // While the panel is under the mouse the clicks are the panel's; while an ad
                // card is up they are the card's.
                if (pointerEvent && _debugPanel->open() && _imgui->WantsMouse()) break;
                bool touchEvent = event.type == SDL_FINGERDOWN || event.type == SDL_FINGERUP ||
                                  event.type == SDL_FINGERMOTION;
                if ((pointerEvent || touchEvent) && _adCard->showing()) break;
                _input.Handle(event);
                break;
            }
        }
    }
    return !_quit;
}

void GameClient::HandleKey(KeyCommand command) {
    switch (command) {
        case KeyCommand::Back:
            if (!ClosePanel()) _quit = true;
            break;
        case KeyCommand::ToggleDebugPanel:
            _debugPanel->Toggle();
            break;
        case KeyCommand::Screenshot:
            _screenshotPath = NextScreenshotPath();
            break;
        case KeyCommand::ToggleFullscreen:
            _window->ToggleFullscreen();
            break;
        case KeyCommand::TogglePause:
            _pause.Toggle();
            break;
        case KeyCommand::StepFrame:
            if (_pause.paused() && watching()) _stepRequested = true;
            break;
        case KeyCommand::Faster:
            if (watching()) _speed = std::min(_speed * 2, kMaxSpeed);
            break;
        case KeyCommand::Slower:
            if (watching()) _speed = std::max(_speed / 2, kMinSpeed);
            break;
        default: {
            int index = GenerateIndex(command);
            auto buttons = FindGenerateButtons(*_engine);
            if (index >= 0 && index < static_cast<int>(buttons.size()))
                Click(*_engine, buttons[index]);
            break;
        }
    }
}

bool GameClient::ClosePanel() {
    if (_debugPanel->open()) {
        _debugPanel->Toggle();
        return true;
    }
    if (_adCard->Close()) return true;
    auto* options = _engine->FindObjectOfType<HyperCasualTemplate::OptionMenu>();
    if (options && options->IsShow()) {
        _engine->Guard([&] { options->HideMenu(); });
        return true;
    }
    return false;
}

bool GameClient::watching() const {
    return _options.player != Player::Person;
}

bool GameClient::playPressed() const {
    return _levelPlayer->playPressed();
}

void GameClient::Tick() {
    // A watched replay stops at its end: the last frame stays on screen with the verdict.
    if (_levelPlayer->replayEnded()) {
        if (_options.closeAtEnd) _quit = true;
        return;
    }
    Uint64 start = SDL_GetPerformanceCounter();
    _levelPlayer->BeforeTick(*_engine);
    _engine->Tick();
    _levelPlayer->AfterTick(*_engine);
    _soundCues->Update(*_engine);
    bool covered = _adCard->showing();
    _adCard->Update(*_engine);
    // A card that comes up takes the pointer: a press held on the field ends there.
    if (_adCard->showing() && !covered && _pointer) _pointer->Cancel();
    _stats.AddTick(Seconds(start, SDL_GetPerformanceCounter()) * 1000.0);
}

void GameClient::Render() {
    SyncScreenSize();
    const int width = _window->drawableWidth(), height = _window->drawableHeight();
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    _sceneRenderer->Draw(*_engine, width, height);

    _imgui->NewFrame();
    const ImVec2 scale = ImGui::GetIO().DisplayFramebufferScale;
    const float toImGui = scale.x > 0 ? 1.0f / scale.x : 1.0f;
    _uiRenderer->DrawWorldLabels(_sceneRenderer->labels(), ImGui::GetBackgroundDrawList(), width,
                                 height, toImGui);
    _uiRenderer->Draw(*_engine, ImGui::GetBackgroundDrawList(), height, toImGui);
    _battleHud->Draw(*_engine, _sceneRenderer->markers(), ImGui::GetBackgroundDrawList(), width,
                     height, toImGui);
    _adCard->Draw(ImGui::GetBackgroundDrawList(), _imgui->uiFont(), ImGui::GetIO().DisplaySize);
    if (_pause.paused()) _debugPanel->DrawPausedBanner();
    if (watching()) DrawWatchStatus();
    _debugPanel->Draw(*_engine, _stats, _sceneRenderer->stats());
    glViewport(0, 0, width, height);
    _imgui->Render();

    if (!_screenshotPath.empty()) {
        try {
            SaveScreenshot(_screenshotPath);
        } catch (const std::exception& e) {
            engine::Log::Error(e.what());
            _failed = true;
        }
        _screenshotPath.clear();
    }
}

void GameClient::DrawWatchStatus() {
    std::string text = _levelPlayer->StatusText();
    if (_speed != 1.0) text += fmt::format("  ({}x)", _speed);
    if (_pause.paused()) text += "  paused: Space goes on, '.' steps";
    ImDrawList* list = ImGui::GetForegroundDrawList();
    // The bottom left corner, below the generate buttons: the top holds the castles' bars.
    const ImVec2 size = ImGui::CalcTextSize(text.c_str());
    const ImVec2 at{8, ImGui::GetIO().DisplaySize.y - size.y - 6};
    list->AddRectFilled({at.x - 4, at.y - 2}, {at.x + size.x + 4, at.y + size.y + 2},
                        IM_COL32(0, 0, 0, 160));
    list->AddText(at, IM_COL32(255, 255, 255, 255), text.c_str());
}

std::filesystem::path GameClient::NextScreenshotPath() const {
    auto folder = engine::UserDataDir() / "screenshots";
    for (int n = 1;; ++n) {
        char name[32];
        std::snprintf(name, sizeof(name), "inkfront-%04d.png", n);
        if (!std::filesystem::exists(folder / name)) return folder / name;
    }
}

void GameClient::SaveScreenshot(const std::filesystem::path& file) {
    SavePng(ReadFramebuffer(_window->drawableWidth(), _window->drawableHeight()), file);
    engine::Log::Info("screenshot saved: " + file.string());
}

const std::vector<FieldMarker>& GameClient::fieldMarkers() const {
    return _sceneRenderer->markers();
}

const RenderStats& GameClient::renderStats() const {
    return _sceneRenderer->stats();
}

bool GameClient::debugPanelOpen() const {
    return _debugPanel->open();
}

void GameClient::ScriptedFrame() {
    Uint64 start = SDL_GetPerformanceCounter();
    PollEvents();
    Uint64 tickStart = SDL_GetPerformanceCounter();
    if (!_pause.paused() || _stepRequested) Tick();
    _stepRequested = false;
    Uint64 drawStart = SDL_GetPerformanceCounter();
    Render();
    _window->Swap();
    Uint64 end = SDL_GetPerformanceCounter();
    _stats.AddFrame(Seconds(drawStart, end) * 1000.0, Seconds(start, end) * 1000.0);
    if (_frameLog) {
        const RenderStats& r = _sceneRenderer->stats();
        *_frameLog << _engine->frameCount() << ',' << Seconds(tickStart, drawStart) * 1000.0 << ','
                   << Seconds(drawStart, end) * 1000.0 << ',' << Seconds(start, end) * 1000.0 << ','
                   << r.ownSoldiers << ',' << r.enemySoldiers << ',' << r.instances << ','
                   << r.meshUploads << ',' << r.drawCalls << '\n';
    }
}

int GameClient::Run() {
    if (_options.frames > 0) {
        for (int frame = 0; !_quit; ++frame) {
            const int counted =
                _options.framesFromPlay ? _levelPlayer->framesSinceFirstPlay() : frame;
            if (counted >= _options.frames) break;
            if (_options.framesFromPlay && counted == 0 && frame >= kBootFrameLimit) {
                engine::Log::Error("play did not begin within " + std::to_string(kBootFrameLimit) +
                                   " frames");
                return 1;
            }
            // Counted from play, a run of one frame asks for the picture on every frame of the
            // boot too: the last one written is that of the first frame of play.
            if (counted == _options.frames - 1 && !_options.screenshot.empty())
                RequestScreenshot(_options.screenshot);
            ScriptedFrame();
        }
        engine::Log::Info("frames: " + std::to_string(_stats.frames()) + ", mean logic " +
                          FormatMs(_stats.meanTickMs()) + ", mean drawing " +
                          FormatMs(_stats.meanRenderMs()) + ", mean frame " +
                          FormatMs(_stats.meanFrameMs()));
        if (!_options.input.empty() && _options.pressPlay && !playPressed())
            engine::Log::Warning("the play button was never shown; the recording was not replayed");
        return ExitCode();
    }

    while (!_quit) {
        const double wait = Turn();
        if (wait > 0) SDL_Delay(static_cast<Uint32>(wait * 1000.0));
    }
    return ExitCode();
}

double GameClient::Turn() {
    if (!PollEvents()) return 0;
    Uint64 start = SDL_GetPerformanceCounter();
    const bool paused = _pause.paused();
    _behind = paused ? 0 : _behind + Seconds(_lastTurn, start);
    _lastTurn = start;
    // The watch modes' speed changes how much wall time a logic frame takes, not the frame.
    const double frameSeconds = kFrameSeconds / _speed;
    if (_stepRequested) {
        Tick();
        _stepRequested = false;
    } else if (!paused && _behind < frameSeconds) {
        return frameSeconds - _behind;
    }
    const int maxSteps = kMaxCatchUpFrames * std::max(1, static_cast<int>(_speed));
    int steps = 0;
    while (_behind >= frameSeconds && steps < maxSteps && !_quit) {
        Tick();
        _behind -= frameSeconds;
        ++steps;
    }
    // Too far behind to catch up: the lost time is dropped rather than run later.
    if (_behind >= frameSeconds) _behind = std::fmod(_behind, frameSeconds);
    Uint64 drawStart = SDL_GetPerformanceCounter();
    Render();
    _window->Swap();
    Uint64 end = SDL_GetPerformanceCounter();
    _stats.AddFrame(Seconds(drawStart, end) * 1000.0, Seconds(start, end) * 1000.0);
    return paused ? kFrameSeconds : 0;
}

int GameClient::ExitCode() const {
    if (_failed) return 1;
    // A watched replay that ran to its end answers whether every hash matched.
    if (auto check = _levelPlayer->replayCheck()) return check->equal ? 0 : 1;
    return 0;
}

int RunClient(const ClientOptions& options) {
    try {
        GameClient client(options);
        return client.Run();
    } catch (const std::exception& e) {
        engine::Log::Error("the game cannot run: " + engine::DescribeException(e));
        return 1;
    }
}

}  // namespace inkfront::client
