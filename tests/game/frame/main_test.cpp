#include "game/frame/main.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "frame_test_controllers.h"
#include "game/frame/root_initializer.h"
#include "game/input/touch_manager.h"

namespace HC {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using State = GameDefine::GlobalState;
using Trigger = GameDefine::GlobalStateTrigger;

/// A root view that records the frame numbers its controller passes.
class FrameRecordingRoot : public BaseRootView {
    INKFRONT_COMPONENT(FrameRecordingRoot)
  public:
    void UpdateFromController(int currentFrame) override { frames.push_back(currentFrame); }
    void LateUpdateFromController() override { ++lateCalls; }
    std::vector<int> frames;
    int lateCalls = 0;
};

/// Main with its root initializer and a controllers object, built from a template as a scene
/// would; the stand-in controllers are added before the first frame runs the start-up.
class MainTest : public ::testing::Test {
  protected:
    // Builds the scene but does not tick, so a test can still choose which controllers exist, or
    // act on Main before its start-up.
    MainTest() {
        frame_test::Calls().clear();
        // The controllers setting refers to a sibling object by name, and that object starts
        // without components, so each test decides what the start-up finds there.
        const engine::Template battle("FrameTestBattle", "main_test.json",
                                      nlohmann::json::parse(R"({
            "name": "Battle",
            "children": [
                {"name": "Main", "components": [
                    {"type": "RootInitializer"},
                    {"type": "Main", "settings": {"controllers": {"ref": "Controllers"}}}]},
                {"name": "Controllers"}
            ]})"));
        engine::SceneObject* root = eng.Instantiate(battle);
        main = root->transform()->Find("Main")->gameObject()->GetComponent<Main>();
        controllers = root->transform()->Find("Controllers")->gameObject();
    }
    // Call this before the first tick. Until then the three controller pointers stay null, and a
    // test that adds its own subset must not use them.
    void AddAllControllers() {
        begin = controllers->AddComponent<frame_test::BeginController>();
        play = controllers->AddComponent<frame_test::PlayController>();
        result = controllers->AddComponent<frame_test::ResultController>();
    }

    engine::Engine eng{engine::EngineOptions{}};
    engine::LogCapture log;
    Main* main = nullptr;
    engine::SceneObject* controllers = nullptr;
    frame_test::BeginController* begin = nullptr;
    frame_test::PlayController* play = nullptr;
    frame_test::ResultController* result = nullptr;
};

TEST_F(MainTest, StartUpHandsMainToEveryControllerAndEntersBegin) {
    AddAllControllers();
    eng.Tick();
    EXPECT_TRUE(main->haveInitializedStateMachine());
    EXPECT_EQ(eng.targetFrameRate(), 60);
    for (frame_test::RecordingController* c :
         std::initializer_list<frame_test::RecordingController*>{begin, play, result}) {
        // Main implements all three interfaces itself, so each comparison converts the Main
        // pointer to the interface type before the addresses are compared.
        EXPECT_EQ(c->changer(), main);
        EXPECT_EQ(c->roots(), main);
        EXPECT_EQ(c->models(), main);
    }
    EXPECT_EQ(main->stateMachine()->currentStateType(), State::Begin);
    EXPECT_THAT(frame_test::Calls(), ElementsAre("Begin.enter", "Begin.update", "Begin.late"));
}

// Play is left out on purpose. Begin is present, yet it is not even entered, so a missing class
// stops the whole start-up and not just its own state. The error count of 1 over five frames shows
// that the start-up is not tried again each frame.
TEST_F(MainTest, ConfigurationFaultStopsStartUpAndNoFrameIsForwarded) {
    controllers->AddComponent<frame_test::BeginController>();
    controllers->AddComponent<frame_test::ResultController>();
    eng.Run(5);
    EXPECT_FALSE(main->haveInitializedStateMachine());
    EXPECT_TRUE(frame_test::Calls().empty());
    EXPECT_EQ(log.CountContaining(engine::LogLevel::Error,
                                  "NotImplementedError: not found class. enum name is Play. "
                                  "please add same name class."),
              1);
}

TEST_F(MainTest, ThrowingFrameIsLoggedAndTheNextFrameRuns) {
    AddAllControllers();
    begin->throwInUpdate = true;
    eng.Run(3);
    EXPECT_EQ(log.CountContaining(engine::LogLevel::Error, "std::runtime_error: frame failed"), 3);
    EXPECT_EQ(begin->frames(), 3);
    // The late frame still runs after a throwing frame.
    EXPECT_EQ(std::count(frame_test::Calls().begin(), frame_test::Calls().end(), "Begin.late"), 3);
}

TEST_F(MainTest, WrongTriggerIsLoggedAndTheStateStays) {
    AddAllControllers();
    eng.Tick();
    // Drops the start-up lines, so that the indexes below refer only to what the trigger logs.
    log.Clear();
    // FinishPlaying does not apply in Begin. The error comes first, and the usual state line still
    // follows, naming the unchanged state.
    main->ChangeGlobalState(Trigger::FinishPlaying);
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Error);
    EXPECT_THAT(log.lines()[0].text, HasSubstr("may wrong trigger. method received trigger is "
                                               "FinishPlaying"));
    EXPECT_EQ(log.lines()[1].level, engine::LogLevel::Info);
    EXPECT_EQ(log.lines()[1].text, "change Global State to Begin");
}

// Without a tick there is no state machine yet. The refusal also comes before the state line is
// written, hence no info entries.
TEST_F(MainTest, TriggerBeforeStartUpIsRefusedWithAnError) {
    main->ChangeGlobalState(Trigger::ReadyToPlay);
    EXPECT_EQ(log.CountContaining(engine::LogLevel::Error, "before the state machine exists"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Info), 0);
}

TEST_F(MainTest, TriggerSwitchesControllersInsideTheCall) {
    AddAllControllers();
    eng.Tick();
    frame_test::Calls().clear();
    // No tick follows before the check, so exit and enter must both have run by the time this call
    // returns, in that order.
    main->ChangeGlobalState(Trigger::ReadyToPlay);
    EXPECT_THAT(frame_test::Calls(), ElementsAre("Begin.exit", "Play.enter"));
    EXPECT_THAT(log.texts(engine::LogLevel::Info), ElementsAre("change Global State to Play"));
    EXPECT_EQ(begin->changer(), nullptr);  // a controller serves one pass through its state
    // Play starts the fixed steps afresh: its first frame (1/60 s) holds none, whatever the
    // frame before it left in the accumulator; the second holds the first.
    eng.Tick();
    EXPECT_THAT(frame_test::Calls(),
                ElementsAre("Begin.exit", "Play.enter", "Play.update", "Play.late"));
    eng.Tick();
    EXPECT_THAT(frame_test::Calls(),
                ElementsAre("Begin.exit", "Play.enter", "Play.update", "Play.late", "Play.fixed",
                            "Play.update", "Play.late"));
    // Begin ran one frame before the trigger and none after it, while Play ran the two ticks
    // since.
    EXPECT_EQ(begin->frames(), 1);
    EXPECT_EQ(play->frames(), 2);
}

TEST_F(MainTest, PlayStartsFromTheEnginesSeed) {
    AddAllControllers();
    eng.Tick();
    // A separate generator with the engine's seed gives the expected first value without touching
    // the engine's own. The draw on the next line then moves the engine's generator on, so the
    // final comparison holds only if entering Play seeds it again. Exact equality is fine, because
    // equal seeds give the same float.
    const float first = engine::Random(eng.seed()).value();
    eng.random().value();  // chance drawn before play (a begin screen, an earlier level)
    main->ChangeGlobalState(Trigger::ReadyToPlay);
    EXPECT_EQ(eng.random().value(), first);
}

TEST_F(MainTest, ControllerFramesCountOnlyItsOwnAndStartAtOne) {
    AddAllControllers();
    auto* view = controllers->AddComponent<FrameRecordingRoot>();
    eng.Tick();  // start-up, and Begin's first frame with nothing to drive
    main->ChangeGlobalState(Trigger::ReadyToPlay);
    play->Drive({view});
    eng.Run(3);
    // Begin has already used one frame, so a counter shared between controllers would give 2, 3, 4
    // here.
    EXPECT_THAT(view->frames, ElementsAre(1, 2, 3));
    EXPECT_EQ(view->lateCalls, 3);
}

TEST_F(MainTest, ModelsAreHeldAndReplaced) {
    EXPECT_EQ(main->touchManager(), nullptr);
    main->touchManager(MakeModel<TouchManager>());
    TouchManager* first = main->touchManager();
    EXPECT_NE(first, nullptr);
    // The second model is built while Main still holds the first, so the two cannot share an
    // address. After the replacement the old pointer is only compared, not dereferenced.
    main->touchManager(MakeModel<TouchManager>());
    EXPECT_NE(main->touchManager(), nullptr);
    EXPECT_NE(main->touchManager(), first);
}

TEST(ModelPtrTest, DeleterMadeWhereTheTypeIsCompleteRunsOnce) {
    // Counts destructions in a variable outside the object, so the count can still be read once
    // the object is gone.
    struct Counted {
        explicit Counted(int& deaths) : _deaths(deaths) {}
        ~Counted() { ++_deaths; }
        int& _deaths;
    };
    int deaths = 0;
    {
        ModelPtr<Counted> model = MakeModel<Counted>(deaths);
        ModelPtr<Counted> moved = std::move(model);
        EXPECT_EQ(deaths, 0);
    }
    // Both pointers have left the inner scope by now. A count of 2 would mean that the moved-from
    // pointer had still deleted the object.
    EXPECT_EQ(deaths, 1);
}

}  // namespace
}  // namespace HC
