// The play screen's layout at every window size a person may give, in both orientations: every
// widget the client draws stands inside the screen and clear of the banner strip, and the HUD's
// bottom band (where field markers go) starts above the banner too.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "client/ui/ad_card.h"
#include "client/ui/battle_hud.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "headless/headless_game.h"

namespace {

using inkfront::headless::HeadlessGame;

// Portrait sizes from the smallest to the largest window; each also turned on its side.
constexpr std::pair<int, int> kPortrait[] = {{360, 640},   {540, 960},   {720, 1280},
                                             {1080, 1920}, {1440, 2560}, {2160, 3840}};

std::string Describe(const engine::Graphic& g, const engine::Rect& r) {
    return g.gameObject()->name() + " at (" + std::to_string(r.x) + ", " + std::to_string(r.y) +
           ") size " + std::to_string(r.width) + " x " + std::to_string(r.height);
}

TEST(PlayLayout, EveryWidgetStandsInsideTheScreenAndClearOfTheBanner) {
    std::vector<std::pair<int, int>> sizes;
    for (auto [w, h] : kPortrait) sizes.insert(sizes.end(), {{w, h}, {h, w}});
    for (auto [width, height] : sizes) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        HeadlessGame game;
        game.engine().GetSystem<engine::ScreenSystem>().SetResolution(width, height);
        game.SelectStage(11);
        game.Boot();
        game.PressPlay();
        game.Tick(2);
        const float bannerTop = height * inkfront::client::kBannerHeightShare;
        constexpr float kSlack = 0.5f;  // rounding of the layout, in pixels
        int checked = 0;
        std::vector<engine::Graphic*> graphics;
        for (auto* canvas : game.engine().FindObjectsOfType<engine::Canvas>()) {
            if (!canvas->enabled() || !canvas->isRootCanvas()) continue;
            canvas->CollectGraphics(graphics);
            for (const engine::Graphic* g : graphics) {
                if (g->EffectiveAlpha() <= 0) continue;  // a hidden dialog's
                const engine::Rect r = g->GetScreenRect();
                ++checked;
                EXPECT_GE(r.y, bannerTop - kSlack) << Describe(*g, r) << " reaches the banner";
                EXPECT_GE(r.x, -kSlack) << Describe(*g, r);
                EXPECT_LE(r.x + r.width, width + kSlack) << Describe(*g, r);
                EXPECT_LE(r.y + r.height, height + kSlack) << Describe(*g, r);
            }
        }
        EXPECT_GT(checked, 10);
        inkfront::client::HudLayout hud;
        ASSERT_TRUE(
            inkfront::client::BattleHud(nullptr).Measure(game.engine(), width, height, hud));
        EXPECT_GE(hud.bottomEdge, bannerTop);
        EXPECT_LT(hud.bottomEdge, hud.topEdge);
    }
}

}  // namespace
