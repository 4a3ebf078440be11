/*
 * Builds a play screen from an inline JSON template and checks how PlayUIRoot gathers its buttons
 * and passes clicks on. The fixture's constructor instantiates the screen and calls Init, so each
 * test starts with the button list filled. From there Bind hands the buttons a receiver, and
 * StopGenerate shuts their clicks off.
 */
#include "game/scene/play_ui_root.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "game/definitions/generate_ui_events.h"
#include "game/drawing/draw_gauge.h"
#include "game/drawing/draw_gauge_view.h"
#include "game/drawing/generate_view.h"

namespace HC {
namespace {

class CountingGenerateEvents : public IGenerateUIEvents {
  public:
    void OnClickGenarete(ActorGenerate*) override { ++clicks; }
    void OnEnterGenerate() override {}
    void OnDownGenerate() override {}
    void OnExitGenerate() override {}
    int clicks = 0;
};

/// A play screen with a gauge and two buttons, the second one inactive.
class PlayUIRootTest : public ::testing::Test {
  protected:
    PlayUIRootTest() {
        // The gauge is referred to by object name and component type, and the tests compare the
        // button names, so a renamed child must change in both places.
        const engine::Template screen("PlayUIRootTest", "play_ui_root_test.json",
                                      nlohmann::json::parse(R"({
            "name": "PlayUIRoot",
            "components": [{"type": "PlayUIRoot", "settings": {
                "drawGaugeView": {"ref": "Gauge", "component": "DrawGaugeView"}}}],
            "children": [
                {"name": "Gauge", "components": [{"type": "DrawGaugeView"}]},
                {"name": "Buttons", "children": [
                    {"name": "Infantry", "components": [{"type": "GenerateView"}]},
                    {"name": "Fire", "active": false, "components": [{"type": "GenerateView"}]}
                ]}]})"));
        root = eng.Instantiate(screen)->GetComponent<PlayUIRoot>();
        root->Init(&gauge);
    }
    engine::Engine eng{engine::EngineOptions{}};
    DrawGauge gauge;
    PlayUIRoot* root = nullptr;
};

TEST_F(PlayUIRootTest, InitCollectsEveryButtonInHierarchyOrder) {
    // This has to be an ASSERT, because the next lines index the list. The inactive Fire button
    // counts too, so Init must not skip inactive objects.
    ASSERT_EQ(root->generateViews().size(), 2u);
    EXPECT_EQ(root->generateViews()[0]->gameObject()->name(), "Infantry");
    EXPECT_EQ(root->generateViews()[1]->gameObject()->name(), "Fire");
    EXPECT_NE(root->drawGaugeView(), nullptr);
}

TEST_F(PlayUIRootTest, BindGivesEveryButtonTheReceiverAndStopEndsTheClicks) {
    CountingGenerateEvents events;
    root->Bind(&events);
    for (GenerateView* view : root->generateViews()) {
        view->OnDisplayActor(true, 0, {});
        view->OnClick();
    }
    EXPECT_EQ(events.clicks, 2);
    root->StopGenerate();
    // The second round clicks both buttons again, yet the total stays at the first round's 2.
    for (GenerateView* view : root->generateViews()) {
        EXPECT_TRUE(view->isStopGenerate());
        view->OnClick();
    }
    EXPECT_EQ(events.clicks, 2);
}

}  // namespace
}  // namespace HC
