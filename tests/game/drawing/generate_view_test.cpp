// The generate buttons of the play screen template: kinds, selection, affordability, limits
// and clicks.
#include "game/drawing/generate_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/definitions/game_define.h"
#include "game/definitions/generate_ui_events.h"
#include "game/definitions/tuning_option_manager.h"
#include "game/drawing/actor_generate.h"
#include "game/drawing/actor_generate_manager.h"
#include "game/drawing/actor_generate_status.h"
#include "game/drawing/draw_gauge.h"
#include "game/drawing/draw_gauge_view.h"
#include "game/scene/play_ui_root.h"

namespace HC {
namespace {

// Drives the play screen's generate buttons without a running game and checks what they show and
// which clicks they pass on. The fixture joins three sides: the screen template with its views, a
// manager that holds one model per button, and this recorder at the receiving end. Gauge values
// and limits go in through the manager and come out as model flags and images on the views. Clicks
// go in at the button and come out here, in the order they arrive.
class RecordingGenerateEvents : public IGenerateUIEvents {
  public:
    std::vector<std::string> calls;
    std::vector<ActorGenerate*> clicked;
    void OnClickGenarete(ActorGenerate* actorGenerate) override {
        calls.push_back("click");
        clicked.push_back(actorGenerate);
    }
    void OnEnterGenerate() override { calls.push_back("enter"); }
    void OnDownGenerate() override { calls.push_back("down"); }
    void OnExitGenerate() override { calls.push_back("exit"); }
};

class PlayScreenTest : public ::testing::Test {
  protected:
    engine::Engine eng{engine::EngineOptions{}};
    engine::SceneObject* tuningObject = nullptr;
    PlayUIRoot* root = nullptr;
    DrawGauge gauge;
    ActorGenerateManager manager;
    RecordingGenerateEvents events;
    std::vector<GenerateView*> views;

    void SetUp() override {
        // The prefs are written before the tuning manager's Init, so that the values are there
        // when costs are set up. They count in hundredths: 4 becomes a cost of 0.04 and 12 becomes
        // 0.12.
        eng.prefs().SetInt(GameDefine::PrefsKey::SoliderGenearteCost, 4);
        eng.prefs().SetFloat(GameDefine::PrefsKey::BurningGenerateCost, 12.0f);
        tuningObject = eng.CreateObject("Tuning");
        tuningObject->AddComponent<TuningOptionManager>()->Init();
        root = eng.Instantiate(*eng.resources().Load("Prefabs/UI/PlayScreen"))
                   ->GetComponent<PlayUIRoot>();
        ASSERT_NE(root, nullptr);
        // Stage set-up: the gauge view, then one model per button in order, then the selection.
        root->Init(&gauge);
        views = root->generateViews();
        // Models are added in the order of the views, so model(i) belongs to views[i]; the tests
        // index both lists with one number on that basis.
        for (GenerateView* view : views)
            view->Init(manager.AddActorGenerate(std::make_unique<ActorGenerate>()));
        manager.Init();
        root->Bind(&events);
    }
    ActorGenerate* model(int i) const { return manager.actorGenerateList()[i].get(); }
    static bool shown(engine::Image* image) { return image->gameObject()->activeSelf(); }
    void Click(int i) {
        // The event goes straight to the button component, so no hit test on the screen decides
        // whether the click arrives.
        engine::PointerEventData data;
        views[i]->GetComponent<engine::Button>()->OnPointerClick(data);
    }
};

TEST_F(PlayScreenTest, FiveButtonsInfantryFirst) {
    struct Kind {
        ActorType actorType;
        int type;
        float cost;
        float spacing;
    };
    const Kind kinds[] = {{ActorType::Solider, 0, 0.04f, 0.2f},
                          {ActorType::Solider, 1, 0.04f, 0.2f},
                          {ActorType::Solider, 2, 0.04f, 0.2f},
                          {ActorType::Cannon, 0, 0.2f, 1.0f},
                          {ActorType::Burning, 0, 0.12f, 0.2f}};
    ASSERT_EQ(views.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        const ActorGenerateStatus* status = model(i)->actorGenerateStatus();
        // View and model must share one status object, hence the comparison of pointers and not of
        // contents.
        ASSERT_EQ(status, views[i]->generateStatus());
        EXPECT_EQ(status->actorType(), kinds[i].actorType) << i;
        EXPECT_EQ(status->type(), kinds[i].type) << i;
        EXPECT_FLOAT_EQ(status->generateCost(), kinds[i].cost) << i;
        EXPECT_FLOAT_EQ(status->generateDrawLineLength(), kinds[i].spacing) << i;
        EXPECT_TRUE(model(i)->canGenerate()) << i;
    }
    EXPECT_EQ(root->drawGaugeView()->drawGaugeImage()->type(), engine::Image::Type::Filled);
}

TEST_F(PlayScreenTest, InfantryIsSelectedAtTheStart) {
    EXPECT_EQ(manager.curGenerateActor(), model(0));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(shown(views[i]->frameObject()), i == 0) << i;
    manager.CheckGenerateFrame(model(3));
    EXPECT_EQ(manager.curGenerateActor(), model(3));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(shown(views[i]->frameObject()), i == 3) << i;
}

TEST_F(PlayScreenTest, AffordableAtExactlyTheCost) {
    struct Case {
        float gauge;
        bool soldier, cannon, fire;
    };
    // A gauge of 0.04 must still pay for a soldier, so the cost derived from the pref 4 may not
    // come out above 0.04f. The values go up and down between cases, which makes the buttons
    // switch off as well as on.
    for (Case c : {Case{0.04f, true, false, false}, Case{0.039f, false, false, false},
                   Case{0.2f, true, true, true}, Case{0.12f, true, false, true},
                   Case{0.19f, true, false, true}}) {
        manager.UpdateGenerateIconState(c.gauge);
        const bool expected[] = {c.soldier, c.soldier, c.soldier, c.cannon, c.fire};
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(model(i)->canGenerate(), expected[i]) << c.gauge << " button " << i;
            EXPECT_EQ(views[i]->isDisplay(), expected[i]) << c.gauge << " button " << i;
            EXPECT_EQ(shown(views[i]->disableImage()), !expected[i]) << c.gauge << " " << i;
        }
    }
}

TEST_F(PlayScreenTest, ClicksNeedTheFirstUpdateAndStopWhenTheBattleEnds) {
    // The models already report canGenerate at this point, yet the click is dropped: a click
    // depends on what the button was last updated to show, not on that flag.
    Click(1);
    EXPECT_TRUE(events.clicked.empty());  // not yet shown as affordable
    manager.UpdateGenerateIconState(1.0f);
    Click(1);
    ASSERT_EQ(events.clicked.size(), 1u);
    EXPECT_EQ(events.clicked[0], model(1));
    root->StopGenerate();
    Click(1);
    Click(4);
    EXPECT_EQ(events.clicked.size(), 1u);
    // StopGenerate blocks clicks alone. Enter, down and exit still reach the receiver, and the
    // single "click" in the list is the one made before the stop.
    engine::PointerEventData data;
    views[2]->OnPointerEnter(data);
    views[2]->OnPointerDown(data);
    views[2]->OnPointerExit(data);
    EXPECT_EQ(events.calls, (std::vector<std::string>{"click", "enter", "down", "exit"}));
}

TEST_F(PlayScreenTest, SoldierLimitIsSharedByTheThreeSoldierButtons) {
    manager.UpdateGenerateIconState(1.0f);
    // False means that no more of this type may be placed, and true lifts the limit again. It is
    // keyed by actor type, so the three soldier buttons change together.
    manager.SetLimitBattleField(ActorType::Solider, false);
    for (int i = 0; i < 5; ++i) {
        const bool soldier = i < 3;
        EXPECT_EQ(model(i)->canGenerate(), !soldier) << i;
        EXPECT_EQ(shown(views[i]->maxGenerateImage()), soldier) << i;
        EXPECT_EQ(shown(views[i]->disableImage()), soldier) << i;
    }
    manager.UpdateGenerateIconState(1.0f);  // frozen while limited
    EXPECT_FALSE(model(0)->canGenerate());
    // Last shown as affordable: a limited kind can still be selected.
    Click(0);
    EXPECT_EQ(events.clicked.size(), 1u);
    // Lifting the limit makes the buttons available at once, without looking at the gauge; the
    // affordability check waits for the next update.
    manager.SetLimitBattleField(ActorType::Solider, true);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(model(i)->canGenerate()) << i;
        EXPECT_FALSE(shown(views[i]->maxGenerateImage())) << i;
        EXPECT_FALSE(shown(views[i]->disableImage())) << i;
    }
    manager.UpdateGenerateIconState(0.01f);  // the same frame's update decides again
    EXPECT_FALSE(model(0)->canGenerate());
}

TEST_F(PlayScreenTest, CostsFallBackToTheTemplateWithoutTuning) {
    // The prefs still hold 4 and 12, so the template's costs of 0.05 and 0.1 show that the tuning
    // object supplies the override. The tick runs before the second screen is set up so that the
    // object is gone by then.
    eng.Destroy(tuningObject);
    eng.Tick();
    auto* other =
        eng.Instantiate(*eng.resources().Load("Prefabs/UI/PlayScreen"))->GetComponent<PlayUIRoot>();
    other->Init(&gauge);
    ActorGenerateManager fresh;
    for (GenerateView* view : other->generateViews())
        view->Init(fresh.AddActorGenerate(std::make_unique<ActorGenerate>()));
    EXPECT_FLOAT_EQ(fresh.actorGenerateList()[0]->actorGenerateStatus()->generateCost(), 0.05f);
    EXPECT_FLOAT_EQ(fresh.actorGenerateList()[4]->actorGenerateStatus()->generateCost(), 0.1f);
}

TEST_F(PlayScreenTest, GaugeViewShowsTheGauge) {
    // The gauge starts full, so 1 - 0.25 = 0.75 is left. No tick runs in between: the view follows
    // the gauge given to root->Init directly.
    gauge.ConsumeDrawGaugeByGenerateActor(0.25f);
    EXPECT_FLOAT_EQ(root->drawGaugeView()->drawGaugeImage()->fillAmount(), 0.75f);
}

}  // namespace
}  // namespace HC
