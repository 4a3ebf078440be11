#include "headless/soak.h"

#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/input/scripted_pointer.h"
#include "engine/ui/event_system.h"
#include "game/flow/game_status.h"
#include "game/flow/stage_root.h"
#include "game/flow/stage_view.h"
#include "game/frame/main.h"
#include "headless/bot_policy.h"
#include "headless/headless_game.h"

namespace inkfront::headless {

namespace {

// The result screen asks for an interstitial a moment after it opens.
constexpr int kInterstitialDelayFrames = 60;
constexpr auto kAdCloseLimit = std::chrono::seconds(15);

/// Lets a requested interstitial show and close (the game stands still meanwhile, and the
/// house-ad card closes after real seconds), so that the tap that follows meets the result
/// screen and not the ad.
void WaitOutInterstitial(HeadlessGame& game) {
    engine::Engine& eng = game.engine();
    const auto deadline = std::chrono::steady_clock::now() + kAdCloseLimit;
    for (int i = 0; i < kInterstitialDelayFrames || eng.timeScale() == 0; ++i) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("the interstitial did not close");
        if (eng.timeScale() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        eng.Tick();
    }
}

/// The star-rating prompt opens over the result screen at one level: a player who does not
/// want to rate closes it.
void DeclineReview(HeadlessGame& game) {
    engine::Engine& eng = game.engine();
    if (!AnswerDialog(eng)) return;
    for (int i = 0; i < kInterstitialDelayFrames && DialogShown(eng); ++i) eng.Tick();
    if (DialogShown(eng)) throw std::runtime_error("the review prompt did not close");
    game.UseScriptedPointer();
}

}  // namespace

long ResidentKb() {
    // VmRSS carries its unit: the page counts of statm are in the kernel's pages, which the
    // WebAssembly runtime's own page size (64 KiB) does not describe.
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) != 0) continue;
        std::istringstream fields(line.substr(6));
        long kb = 0;
        return fields >> kb ? kb : 0;
    }
    return 0;
}

void RunSoak(int levels, uint64_t seed, int maxFrames,
             const std::function<void(const SoakLevel&)>& each) {
    using HC::GameDefine::GlobalState;
    HeadlessGame game(seed);
    engine::Engine& eng = game.engine();
    game.Boot();
    for (int n = 0; n < levels; ++n) {
        SoakLevel level;
        level.objects = eng.objectCount();
        game.PressPlay();
        HC::Main* main = game.main();
        level.level = main->gameStatus()->stageLevel();
        level.stage = main->stageRoot()->stageView()->gameObject()->name();
        BotPolicy bot;
        bot.Begin(eng);
        for (; level.frames < maxFrames && game.state() != GlobalState::Result; ++level.frames) {
            bot.BeforeFrame(eng, level.frames);
            eng.Tick();
        }
        if (game.state() != GlobalState::Result)
            throw std::runtime_error("level " + std::to_string(level.level) + " (" + level.stage +
                                     ") did not end in " + std::to_string(maxFrames) + " frames");
        const bool won = main->gameStatus()->isClear();
        level.result = won ? "win" : "lose";
        level.residentKb = ResidentKb();
        level.logLines = static_cast<int>(game.log().lines().size());
        each(level);
        game.ForgetLog();
        // The bot may end mid-stroke: lift the finger before tapping the result's button.
        game.UseScriptedPointer();
        game.pointer().Release();
        WaitOutInterstitial(game);
        DeclineReview(game);
        game.pointer().Tap(eng.GetSystem<engine::EventSystem>().ScreenPointOf(won ? "SuccessButton"
                                                                                  : "RetryButton"));
        game.WaitForNextLevel();
    }
}

}  // namespace inkfront::headless
