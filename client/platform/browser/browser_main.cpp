// The browser build's program: the page's query (handed over as arguments by web/pre.js)
// becomes the client's options, the client plays one turn per animation frame of the browser
// (no blocking loop: the page must keep its event loop), and a few exported functions let the
// page and its tests read the game (web/inkfront_page.js).
//
// Arguments (each `key` or `key=value`):
//   bot            the bot plays, level after level      skill=NAME, seed=N: the bot's
//   stage=N        the stage to play (1..11)
//   replay=FILE    watch and verify the replay in FILE (fetched into the page by pre.js);
//                  one that cannot be read is reported on the page and the game goes on
//   record=FILE    write the first level played as a replay to FILE
#include <emscripten.h>
#include <emscripten/html5.h>

#include <charconv>
#include <cstdlib>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "client/game_client.h"
#include "client/level_player.h"
#include "client/platform/pointer_kind.h"
#include "client/render/scene_renderer.h"
#include "client/ui/ui_commands.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"
#include "game/frame/main.h"
#include "headless/replay.h"
#include "services/config/boxed_value.h"
#include "services/config/config.h"
#include "services/config/config_data.h"

namespace {

using inkfront::client::ClientOptions;
using inkfront::client::GameClient;
using inkfront::client::Player;

std::unique_ptr<GameClient> gClient;
bool gWatchingReplay = false;
std::string gAnswer;  // the last text handed to the page (valid until the next call)

std::map<std::string, std::string, std::less<>> ParseArguments(int argc, char** argv) {
    std::map<std::string, std::string, std::less<>> args;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        const size_t eq = arg.find('=');
        if (eq == std::string_view::npos)
            args.emplace(arg, "");
        else
            args.emplace(arg.substr(0, eq), arg.substr(eq + 1));
    }
    return args;
}

template <class T>
T Number(const std::map<std::string, std::string, std::less<>>& args, std::string_view key,
         T otherwise) {
    auto it = args.find(key);
    if (it == args.end()) return otherwise;
    T value{};
    auto [end, error] =
        std::from_chars(it->second.data(), it->second.data() + it->second.size(), value);
    if (error != std::errc() || end != it->second.data() + it->second.size()) {
        engine::Log::Warning("ignored " + std::string(key) + "=" + it->second + ": not a number");
        return otherwise;
    }
    return value;
}

ClientOptions OptionsFrom(const std::map<std::string, std::string, std::less<>>& args) {
    ClientOptions options;
    options.window.vsync = true;
    // The page sizes the canvas (9:16, letterboxed); the window follows its CSS size.
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight);
    if (cssWidth >= 1 && cssHeight >= 1) {
        options.window.width = static_cast<int>(cssWidth);
        options.window.height = static_cast<int>(cssHeight);
    }
    options.stage = Number(args, "stage", 0);
    options.seed = Number<uint64_t>(args, "seed", 1);
    if (args.count("bot")) options.player = Player::Bot;
    if (auto it = args.find("skill"); it != args.end()) options.botSkill = it->second;
    if (auto it = args.find("record"); it != args.end()) options.record = it->second;
    if (auto it = args.find("replay"); it != args.end()) {
        options.player = Player::Replay;
        options.replay = it->second;
    }
    return options;
}

void ShowMessage(const std::string& text) {
    EM_ASM({ Module.inkfrontMessage(UTF8ToString($0)); }, text.c_str());
}

void Frame() {
    gClient->Turn();
    if (gClient->quitRequested()) {
        emscripten_cancel_main_loop();
        gClient.reset();
        ShowMessage("The game has ended. Reload the page to play again.");
    }
}

}  // namespace

int main(int argc, char** argv) {
    const auto args = ParseArguments(argc, argv);
    ClientOptions options = OptionsFrom(args);
    try {
        gClient = std::make_unique<GameClient>(options);
    } catch (const std::exception& e) {
        if (options.player != Player::Replay) {
            engine::Log::Error(std::string("the game cannot run: ") + e.what());
            ShowMessage(std::string("The game cannot run: ") + e.what());
            return 1;
        }
        // A replay that cannot be read is the page's news, not the end of the game.
        ShowMessage(std::string("This replay cannot be played: ") + e.what());
        options.player = Player::Person;
        options.replay.clear();
        gClient = std::make_unique<GameClient>(options);
    }
    gWatchingReplay = options.player == Player::Replay;
    emscripten_set_main_loop(Frame, 0, false);
    return 0;
}

// What the page and its tests read. Each returns text valid until the next call.
extern "C" {

/// The game now, as one JSON object: frames, the battle's hash, soldiers on the field, the
/// mean time of a logic frame and of drawing one so far, the watched replay's verdict ("none",
/// "running", "matched", "differs"), whether the person plays with a finger (the UI's touch
/// wording), the remote configuration's parameters as text and whether they are the fetched
/// ones ("remote") or the kept ones ("local").
EMSCRIPTEN_KEEPALIVE const char* inkfront_state() {
    nlohmann::json state = {{"running", gClient != nullptr}};
    if (gClient) {
        engine::Engine& eng = gClient->engine();
        const auto& player = gClient->levelPlayer();
        state["engineFrame"] = eng.frameCount();
        state["playPressed"] = player.playPressed();
        state["playFrame"] = player.playFrame();
        state["framesSinceFirstPlay"] = player.framesSinceFirstPlay();
        // The battle's hash once its stage is set up (the managers it reads are there).
        const HC::Main* main = eng.FindObjectOfType<HC::Main>(true);
        const bool setUp = main && main->haveInitializedStateMachine() && main->stateMachine() &&
                           main->soliderManager() && main->canonManager() &&
                           main->burningManager() && main->tentManager() && main->castleManager() &&
                           main->ownDrawGauge();
        state["hash"] =
            setUp ? inkfront::headless::HashText(inkfront::headless::BattleHash(*main)) : "";
        state["touch"] = inkfront::client::TouchIsPrimary();
        state["meanLogicMs"] = gClient->stats().meanTickMs();
        state["meanDrawMs"] = gClient->stats().meanRenderMs();
        state["ownSoldiers"] = gClient->renderStats().ownSoldiers;
        state["enemySoldiers"] = gClient->renderStats().enemySoldiers;
        std::string replay = "none";
        if (auto check = player.replayCheck())
            replay = check->equal ? "matched" : "differs";
        else if (gWatchingReplay)
            replay = "running";
        state["replay"] = replay;
        // The remote configuration's parameters as the game reads them, and where from.
        nlohmann::json config = nlohmann::json::object();
        for (ThirdParty::Config key : ThirdParty::ConfigData::GetConfigs())
            config[std::string(ThirdParty::ConfigName(key))] =
                ThirdParty::ToText(ThirdParty::ConfigData::GetBoxedValue(key));
        state["config"] = config;
        state["configMode"] =
            ThirdParty::ConfigData::Mode() == ThirdParty::ConfigMode::Remote ? "remote" : "local";
    }
    gAnswer = state.dump();
    return gAnswer.c_str();
}

/// The begin screen's play button in CSS pixels of the canvas, origin top left, as JSON
/// {"x","y","width","height"}; "null" while none is shown.
EMSCRIPTEN_KEEPALIVE const char* inkfront_play_button() {
    gAnswer = "null";
    if (!gClient) return gAnswer.c_str();
    engine::SceneObject* button = inkfront::client::FindPlayButton(gClient->engine());
    if (!button) return gAnswer.c_str();
    const engine::Rect r = engine::ScreenRectOf(button);
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight);
    int pixelsWide = 0, pixelsHigh = 0;
    emscripten_get_canvas_element_size("#canvas", &pixelsWide, &pixelsHigh);
    if (pixelsWide <= 0 || pixelsHigh <= 0) return gAnswer.c_str();
    const double sx = cssWidth / pixelsWide, sy = cssHeight / pixelsHigh;
    gAnswer = nlohmann::json{{"x", r.x * sx},
                             {"y", (pixelsHigh - r.y - r.height) * sy},
                             {"width", r.width * sx},
                             {"height", r.height * sy}}
                  .dump();
    return gAnswer.c_str();
}
}
