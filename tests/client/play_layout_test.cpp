// The play screen's layout at every window size a person may give, in both orientations: every
// widget the client draws stands inside the screen and clear of the banner strip, and the HUD's
// bottom band (where field markers go) starts above the banner too; the floors' values drawn on
// the field stay whole on the screen wherever the floor stands.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "client/ui/ad_card.h"
#include "client/ui/battle_hud.h"
#include "client/ui/ui_renderer.h"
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

TEST(PlayLayout, AFloorsValueStaysWholeOnTheScreenWhereverTheFloorStands) {
    using inkfront::client::PlaceWorldLabel;
    std::vector<std::pair<int, int>> sizes;
    for (auto [w, h] : kPortrait) sizes.insert(sizes.end(), {{w, h}, {h, w}});
    for (auto [width, height] : sizes) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        // "x2" on a floor as the field shows it: about 60 x 40 pixels at 540 x 960.
        const float scale = std::min(width / 540.0f, height / 960.0f);
        const engine::Vector2 extent{60 * scale, 40 * scale};
        const float bannerTop = height * inkfront::client::kBannerHeightShare;
        // Floor points across the screen, on its edges and a little past them (the text
        // reaching onto the screen from a floor that stands beside it).
        const float w = static_cast<float>(width), h = static_cast<float>(height);
        const float xs[] = {-0.4f * extent.x,    0, 0.3f * extent.x,    w / 2,
                            w - 0.3f * extent.x, w, w + 0.4f * extent.x};
        const float ys[] = {-0.4f * extent.y,    0, bannerTop,          h / 2,
                            h - 0.3f * extent.y, h, h + 0.4f * extent.y};
        for (float x : xs) {
            for (float y : ys) {
                const engine::Vector2 at{x, y};
                SCOPED_TRACE("floor at " + std::to_string(at.x) + ", " + std::to_string(at.y));
                const auto placed = PlaceWorldLabel(at, extent, width, height);
                ASSERT_TRUE(placed);
                EXPECT_EQ(placed->width, extent.x);
                EXPECT_EQ(placed->height, extent.y);
                EXPECT_GE(placed->x, 0);
                EXPECT_LE(placed->x + placed->width, width);
                EXPECT_GE(placed->y, bannerTop);
                EXPECT_LE(placed->y + placed->height, height);
                // Where nothing is cut, the text stays centred on its floor.
                if (at.x - extent.x / 2 >= 0 && at.x + extent.x / 2 <= width &&
                    at.y - extent.y / 2 >= bannerTop && at.y + extent.y / 2 <= height) {
                    EXPECT_NEAR(engine::Vector2::Distance(placed->center(), at), 0, 0.01f);
                }
            }
        }
        // A floor off the screen shows no value on it.
        for (engine::Vector2 off : {engine::Vector2{-extent.x, height * 0.5f},
                                    engine::Vector2{width + extent.x, height * 0.5f},
                                    engine::Vector2{width * 0.5f, -extent.y},
                                    engine::Vector2{width * 0.5f, height + extent.y}})
            EXPECT_FALSE(PlaceWorldLabel(off, extent, width, height));
    }
}

}  // namespace
