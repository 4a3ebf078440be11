// The generate models on their own (what the button view is told, and when), the manager's
// selection, and the play screen's buttons clicked by name as a tap would.
#include "game/drawing/actor_generate.h"

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/settings.h"
#include "engine/ui/event_system.h"
#include "game/definitions/generate_ui_events.h"
#include "game/drawing/actor_generate_manager.h"
#include "game/drawing/draw_gauge.h"
#include "game/drawing/generate_statuses.h"
#include "game/drawing/generate_view.h"
#include "game/scene/play_ui_root.h"

namespace HC {
namespace {

/// A button view that writes down what its model tells it.
class RecordingView : public IGenerateActorViewEvents {
  public:
    // Calls in the order they came. The tests compare the whole list, so an extra, missing or
    // reordered call fails; the float and vector arguments of OnDisplayActor are not recorded.
    std::vector<std::string> calls;
    void OnDisplayActor(bool isDisplay, float, engine::Vector3) override {
        calls.push_back(isDisplay ? "affordable" : "unaffordable");
    }
    void OnDisplayFrame(bool isDisplay) override {
        calls.push_back(isDisplay ? "frame" : "no frame");
    }
    void OnDisplayMaxGenerateFrame(bool isDisplay) override {
        calls.push_back(isDisplay ? "limit" : "no limit");
    }
};

// Status components need an object in an engine, while ActorGenerate and its manager are plain
// objects that each test makes and wires to recording views.
class ActorGenerateTest : public ::testing::Test {
  protected:
    engine::Engine eng{engine::EngineOptions{}};

    /// A status component of kind T with `cost` configured (no tuning options in the scene).
    template <class T>
    T* Status(float cost) {
        // A new object per call, so several statuses in one test stay independent. The test gets a
        // plain pointer to a component that lives in the fixture's engine.
        engine::SceneObject* object = eng.CreateObject("Status");
        T* status = object->AddComponent<T>();
        // Settings refers to its JSON, which must outlive it.
        const nlohmann::json json = {{"generateCost", cost}};
        engine::Settings settings(json, "test", "", object, nullptr);
        // Configure comes before Init, and both have to be finished with the settings when they
        // return, because the settings and the JSON are locals of this function.
        status->Configure(settings);
        status->Init();
        return status;
    }
};

TEST_F(ActorGenerateTest, ViewHearsOnlyChangesOfAffordability) {
    RecordingView view;
    ActorGenerate generate;
    generate.Init(Status<InfantryGenerateStatus>(0.05f), &view);
    // A fresh model allows placing before it has seen any gauge value, although it counts the view
    // as showing unaffordable. That is why the first step below turns canGenerate false without a
    // call.
    EXPECT_TRUE(generate.canGenerate());
    struct Step {
        float gauge;
        bool canGenerate;
        std::vector<std::string> told;
    };
    // Starts as "last shown unaffordable": a first unaffordable frame tells nothing.
    const Step steps[] = {{0.04f, false, {}},
                          {0.05f, true, {"affordable"}},
                          {0.5f, true, {}},
                          {0.0499f, false, {"unaffordable"}},
                          {0.0f, false, {}}};
    for (const Step& s : steps) {
        // Cleared for each step, so `told` lists only that step's calls. With a cost of 0.05, a
        // gauge of exactly 0.05 is enough and 0.0499 is not; 0.5 after 0.05 changes nothing and
        // stays silent.
        view.calls.clear();
        generate.UpdateGenerateIconState(s.gauge);
        EXPECT_EQ(generate.canGenerate(), s.canGenerate) << s.gauge;
        EXPECT_EQ(view.calls, s.told) << s.gauge;
    }
}

TEST_F(ActorGenerateTest, FieldLimitFreezesAffordabilityUntilLifted) {
    RecordingView view;
    ActorGenerate generate;
    generate.Init(Status<BurningGenerateStatus>(0.1f), &view);
    // Brings the model to affordable and shown as such, the state that the limit then freezes.
    generate.UpdateGenerateIconState(1.0f);
    view.calls.clear();

    // The flag says whether placing is allowed, so false means the field is full, and the view
    // gets the opposite value: show the limit frame.
    generate.SetLimitBattleField(false);
    EXPECT_FALSE(generate.canGenerate());
    generate.UpdateGenerateIconState(1.0f);  // frozen: stays unplaceable, nothing told
    EXPECT_FALSE(generate.canGenerate());
    EXPECT_EQ(view.calls, (std::vector<std::string>{"limit"}));

    view.calls.clear();
    generate.SetLimitBattleField(true);
    EXPECT_TRUE(generate.canGenerate());  // at once, before the gauge is looked at again
    // 0.05 is below the cost of 0.1. The view still showed affordable from before the limit, so
    // this is a change and is told.
    generate.UpdateGenerateIconState(0.05f);
    EXPECT_FALSE(generate.canGenerate());
    EXPECT_EQ(view.calls, (std::vector<std::string>{"no limit", "unaffordable"}));
}

TEST_F(ActorGenerateTest, CannonCostIsFixedWhateverTheTemplateSays) {
    CanonGenerateStatus* canon = Status<CanonGenerateStatus>(0.01f);
    // The template's 0.01 is ignored in favour of 0.2. The gauge of 0.19 below would cover the
    // configured cost many times over and is still refused, so the model goes by the fixed one.
    EXPECT_FLOAT_EQ(canon->generateCost(), 0.2f);
    EXPECT_FLOAT_EQ(canon->generateDrawLineLength(), 1.0f);
    ActorGenerate generate;
    RecordingView view;
    generate.Init(canon, &view);
    generate.UpdateGenerateIconState(0.19f);
    EXPECT_FALSE(generate.canGenerate());
    generate.UpdateGenerateIconState(0.2f);
    EXPECT_TRUE(generate.canGenerate());
}

TEST_F(ActorGenerateTest, ManagerSelectsInfantryWhereverItStands) {
    struct Case {
        std::vector<int> kinds;  // soldier kinds of the buttons; -1 a fire button
        int selected;            // index of the selection after Init, -1 none
    };
    // In the second case the buttons are fire, cavalry, infantry, so the selection is index 2 and
    // not simply the first soldier. Without infantry nothing is selected, even with an archer
    // present.
    for (const Case& c : {Case{{0, 1, 2}, 0}, Case{{-1, 2, 0}, 2}, Case{{1, -1}, -1}}) {
        ActorGenerateManager manager;
        // Sized up front because the models keep the addresses of these elements; growing the
        // vector later could move them.
        std::vector<RecordingView> views(c.kinds.size());
        for (size_t i = 0; i < c.kinds.size(); ++i) {
            ActorGenerateStatus* status = nullptr;
            switch (c.kinds[i]) {
                case 0:
                    status = Status<InfantryGenerateStatus>(0.05f);
                    break;
                case 1:
                    status = Status<ArcherGenerateStatus>(0.05f);
                    break;
                case 2:
                    status = Status<CavalryGenerateStatus>(0.05f);
                    break;
                default:
                    status = Status<BurningGenerateStatus>(0.1f);
                    break;
            }
            // The manager takes ownership and hands back a plain pointer for the set-up. Models
            // are added in button order, so index i means the same in kinds, views and the
            // manager's list.
            manager.AddActorGenerate(std::make_unique<ActorGenerate>())->Init(status, &views[i]);
        }
        // Runs after all models are added and bound to views, since it chooses among them and
        // tells each view the result.
        manager.Init();
        const auto& list = manager.actorGenerateList();
        EXPECT_EQ(manager.curGenerateActor(), c.selected < 0 ? nullptr : list[c.selected].get());
        // One call per view is the full list: unselected buttons are told "no frame" outright, and
        // binding a view in ActorGenerate::Init tells it nothing.
        for (size_t i = 0; i < views.size(); ++i)
            EXPECT_EQ(views[i].calls,
                      (std::vector<std::string>{static_cast<int>(i) == c.selected ? "frame"
                                                                                  : "no frame"}))
                << i;
    }
}

TEST_F(ActorGenerateTest, LimitReachesOnlyTheButtonsOfThatActorType) {
    ActorGenerateManager manager;
    RecordingView soldierView, cannonView, fireView;
    ActorGenerate* soldier = manager.AddActorGenerate(std::make_unique<ActorGenerate>());
    ActorGenerate* cannon = manager.AddActorGenerate(std::make_unique<ActorGenerate>());
    ActorGenerate* fire = manager.AddActorGenerate(std::make_unique<ActorGenerate>());
    soldier->Init(Status<ArcherGenerateStatus>(0.05f), &soldierView);
    cannon->Init(Status<CanonGenerateStatus>(0.0f), &cannonView);
    fire->Init(Status<BurningGenerateStatus>(0.1f), &fireView);
    // Only the cannon's model may react. The other two keep the placeable state they had after
    // Init, as no gauge value is passed in this test.
    manager.SetLimitBattleField(ActorType::Cannon, false);
    EXPECT_TRUE(soldier->canGenerate());
    EXPECT_FALSE(cannon->canGenerate());
    EXPECT_TRUE(fire->canGenerate());
    EXPECT_TRUE(soldierView.calls.empty());
    EXPECT_EQ(cannonView.calls, (std::vector<std::string>{"limit"}));
    EXPECT_TRUE(fireView.calls.empty());
    manager.SetLimitBattleField(ActorType::Castle, false);  // no button places a castle
    EXPECT_TRUE(soldier->canGenerate());
    EXPECT_TRUE(fire->canGenerate());
}

// Keeps the model each click reports, so a test can tell which button was hit, and counts presses
// separately from clicks.
class RecordingClicks : public IGenerateUIEvents {
  public:
    std::vector<ActorGenerate*> clicked;
    int downs = 0;
    void OnClickGenarete(ActorGenerate* actorGenerate) override {
        clicked.push_back(actorGenerate);
    }
    void OnEnterGenerate() override {}
    void OnDownGenerate() override { ++downs; }
    void OnExitGenerate() override {}
};

TEST_F(ActorGenerateTest, PlayScreenButtonsAreClickedByName) {
    auto* root =
        eng.Instantiate(*eng.resources().Load("Prefabs/UI/PlayScreen"))->GetComponent<PlayUIRoot>();
    // Everything below goes through root, so a prefab without the component has to end the test
    // here.
    ASSERT_NE(root, nullptr);
    DrawGauge gauge;
    ActorGenerateManager manager;
    root->Init(&gauge);
    for (GenerateView* view : root->generateViews())
        view->Init(manager.AddActorGenerate(std::make_unique<ActorGenerate>()));
    // Selection and affordability are set once every view has its model, and before the click
    // events are bound.
    manager.Init();
    manager.UpdateGenerateIconState(gauge.curDrawGaugeValue());
    RecordingClicks events;
    root->Bind(&events);

    // Listed in the order of generateViews(). The loop above added one model per view in that
    // order, so index i links name, view and model.
    const char* names[] = {"GenerateInfantryButton", "GenerateArcherButton",
                           "GenerateCavalryButton", "GenerateCanonButton", "GenerateBurningButton"};
    auto& eventSystem = eng.GetSystem<engine::EventSystem>();
    // Fatal, because the loop below indexes the views up to 4.
    ASSERT_EQ(root->generateViews().size(), 5u);
    // Left of the screen, so the first button passes the left-to-right check.
    float previousX = -1;
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(root->generateViews()[i]->gameObject()->name(), names[i]);
        // A band along the bottom of the portrait screen, left to right in button order.
        const engine::Vector2 at = eventSystem.ScreenPointOf(names[i]);
        EXPECT_GT(at.x, previousX) << names[i];
        // The height is measured from the bottom edge: 1920 * 0.2 = 384, the lowest fifth of the
        // screen.
        EXPECT_LT(at.y, 1920.0f * 0.2f) << names[i];
        previousX = at.x;
        eventSystem.ClickByName(names[i]);
        // Exactly one more click per button. It is fatal because back() on an empty list is
        // undefined.
        ASSERT_EQ(events.clicked.size(), static_cast<size_t>(i + 1)) << names[i];
        EXPECT_EQ(events.clicked.back(), manager.actorGenerateList()[i].get()) << names[i];
    }
    // Each click by name also went through one press, as a finger's would.
    EXPECT_EQ(events.downs, 5);
}

}  // namespace
}  // namespace HC
