/*
 * Drives the game without a window by ticking an engine and tapping named buttons through a
 * scripted pointer. A run goes from construction through Boot and PressPlay to a result, and
 * WaitForNextLevel follows the next scene load. Waiting is done by ticking until a condition
 * holds, with a limit that ends in an exception. The free functions work on a bare engine, so
 * other front ends can look for and press the same buttons without a HeadlessGame.
 */
#include "headless/headless_game.h"

#include <stdlib.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "app/consent/app_review.h"
#include "app/consent/gdpr_ui.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_pointer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "game/frame/main.h"

namespace inkfront::headless {

namespace {
constexpr int kBootFrameLimit = 600;

/// A data folder of the process's own, made at the first headless game that finds no folder
/// named (--data-dir, INKFRONT_DATA_DIR) and removed at exit: what the services record
/// (analytics, schedules) must not land in the player's folder.
class PrivateDataDir {
  public:
    PrivateDataDir() {
        // mkdtemp replaces the X's in this string in place, so after the call it holds the
        // folder's real name.
        std::string pattern =
            (std::filesystem::temp_directory_path() / "inkfront-headless-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a temporary data folder: " +
                                     std::string(std::strerror(errno)));
        _path = pattern;
    }
    ~PrivateDataDir() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    const std::filesystem::path& path() const { return _path; }

  private:
    std::filesystem::path _path;
};

// Asked at every game, not once: a caller may unset the variable between games of one process.
void UsePrivateDataDir() {
    if (const char* d = std::getenv("INKFRONT_DATA_DIR"); d && *d) return;
    // Made on the first call that gets here. If the variable is unset later, the same folder is
    // named again rather than a second one made.
    static const PrivateDataDir dir;
    ::setenv("INKFRONT_DATA_DIR", dir.path().c_str(), 1);
}

constexpr int kPressFrameLimit = 10;
constexpr std::string_view kPlayButton = "PlayButton";
constexpr std::string_view kResultButtons[] = {"SuccessButton", "RetryButton"};
constexpr std::string_view kConsentAgreeButtons[] = {"ConsentAgree0", "ConsentAgree3"};
constexpr std::string_view kReviewNotNow = "ReviewNotNow", kReviewCancel = "ReviewCancel";
constexpr auto kAdWaitLimit = std::chrono::seconds(15);
}  // namespace

// The comma expression sets the data folder before the engine is constructed, so nothing in the
// engine can start with the variable still unset.
HeadlessGame::HeadlessGame(uint64_t seed)
    : _engine((UsePrivateDataDir(),
               std::make_unique<engine::Engine>(engine::EngineOptions{.seed = seed}))) {
    // The desktop has no network check to wait for in a headless run.
    _engine->application().SetReachability(engine::NetworkReachability::NotReachable);
    UseScriptedPointer();
}

HeadlessGame::~HeadlessGame() = default;

void HeadlessGame::UseScriptedPointer() {
    _pointer = &_engine->GetSystem<engine::InputSystem>().UseBackend<engine::ScriptedPointer>();
}

HC::Main* HeadlessGame::main() const {
    return _engine->FindObjectOfType<HC::Main>(true);
}

// Begin is also the answer while there is no Main or no state machine, so this alone does not
// prove that the begin screen is up.
HC::GameDefine::GlobalState HeadlessGame::state() const {
    HC::Main* m = main();
    if (!m || !m->stateMachine()) return HC::GameDefine::GlobalState::Begin;
    return m->stateMachine()->currentStateType();
}

// The condition is tested before each Tick, so a scene that has already started costs no frame.
void HeadlessGame::WaitForStart(int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (_engine->activeSceneName() == HC::GameDefine::MainScene) {
            // The scene's name is not enough: Main may not be there yet, or may still lack its
            // state machine.
            HC::Main* m = main();
            if (m && m->haveInitializedStateMachine()) return;
        }
        _engine->Tick();
    }
    auto errors = _log.texts(engine::LogLevel::Error);
    throw std::runtime_error("the battle scene did not start" +
                             (errors.empty() ? std::string() : ": " + errors.front()));
}

void HeadlessGame::Boot() {
    _engine->LoadSceneImmediately("Loading");
    WaitForStart(kBootFrameLimit);
}

void HeadlessGame::WaitForNextLevel(int maxFrames) {
    // The count is taken on entry, so call this before the Tick that reloads the scene. After it,
    // the wait would be for yet another load.
    int loads = _engine->sceneLoadCount();
    // An interstitial card closes after real seconds on the ad provider's thread, while the
    // game stands still (time scale 0): wait for it in real time.
    auto deadline = std::chrono::steady_clock::now() + kAdWaitLimit;
    for (int i = 0; _engine->sceneLoadCount() == loads; ++i) {
        // Gives up only when both limits are passed. If 600 frames run through in one second,
        // ticking goes on until 15 seconds are over.
        if (i >= maxFrames && std::chrono::steady_clock::now() > deadline) break;
        // Sleeping keeps the loop from spinning at full speed while only real time can move things
        // on.
        if (_engine->timeScale() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        _engine->Tick();
    }
    if (_engine->sceneLoadCount() == loads)
        throw std::runtime_error("the battle scene was not loaded again");
    WaitForStart(kBootFrameLimit);
}

bool PlayButtonShown(engine::Engine& eng) {
    engine::SceneObject* button = eng.Find(kPlayButton);
    auto* main = eng.FindObjectOfType<HC::Main>(true);
    return button && main && main->haveInitializedStateMachine() && main->stateMachine() &&
           main->stateMachine()->currentStateType() == HC::GameDefine::GlobalState::Begin;
}

// Installs the backend before tapping, and hands it back so that PressPlay can keep it as the
// game's current pointer.
engine::ScriptedPointer& TapPlayButton(engine::Engine& eng) {
    auto& pointer = eng.GetSystem<engine::InputSystem>().UseBackend<engine::ScriptedPointer>();
    pointer.Tap(eng.GetSystem<engine::EventSystem>().ScreenPointOf(kPlayButton));
    return pointer;
}

namespace {

// The prompt's object may exist while it is hidden, so the test is whether its canvas group takes
// touches.
bool ReviewShown(engine::Engine& eng) {
    auto* review = eng.FindObjectOfType<HyperCasualTemplate::AppReview>(true);
    auto* group = review ? review->GetComponent<engine::CanvasGroup>() : nullptr;
    return group && group->blocksRaycasts();
}

bool ConsentShown(engine::Engine& eng) {
    auto* consent = eng.FindObjectOfType<HyperCasualTemplate::GDPR_UI>(true);
    return consent && consent->IsShowGdpr();
}

void Tap(engine::Engine& eng, std::string_view name) {
    auto& pointer = eng.GetSystem<engine::InputSystem>().UseBackend<engine::ScriptedPointer>();
    pointer.Tap(eng.GetSystem<engine::EventSystem>().ScreenPointOf(name));
}

}  // namespace

bool DialogShown(engine::Engine& eng) {
    return ConsentShown(eng) || ReviewShown(eng);
}

// Consent is answered before the rating prompt, one dialog a call. If consent shows but neither
// agree button is found, the rating prompt is still tried.
bool AnswerDialog(engine::Engine& eng) {
    // The consent dialog's agree button of the page it shows (the first, or the one that
    // follows a withheld consent).
    if (ConsentShown(eng)) {
        for (std::string_view agree : kConsentAgreeButtons) {
            if (!eng.Find(agree)) continue;
            Tap(eng, agree);
            return true;
        }
    }
    if (ReviewShown(eng)) {
        Tap(eng, eng.Find(kReviewNotNow) ? kReviewNotNow : kReviewCancel);
        return true;
    }
    return false;
}

bool TapResultButton(engine::Engine& eng) {
    for (std::string_view name : kResultButtons) {
        if (!eng.Find(name)) continue;
        Tap(eng, name);
        return true;
    }
    return false;
}

// Ticks until the state leaves Begin, at most 10 times. Any state other than Play then counts as a
// failure, not just a lasting Begin.
void HeadlessGame::PressPlay() {
    _pointer = &TapPlayButton(*_engine);
    for (int i = 0; i < kPressFrameLimit && state() == HC::GameDefine::GlobalState::Begin; ++i)
        _engine->Tick();
    if (state() != HC::GameDefine::GlobalState::Play)
        throw std::runtime_error("pressing play did not start the battle");
}

}  // namespace inkfront::headless
