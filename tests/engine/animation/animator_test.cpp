/*
 * Tests how an Animator moves through the states of a JSON controller as engine frames pass. The
 * fixture puts an Animator and a recording component on one object; a test starts a state with
 * Play or queues a trigger, runs frames, then compares the recorded events with the animator's
 * state and time. SetTrigger waits for the animator's next update, while Play changes the state at
 * once. Frame numbers count from the engine's creation, so expected frames include those run
 * earlier in the test.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/animation/animation.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

using namespace engine;

namespace {

// Clip times are chosen off the 1/60 s frame boundaries so that the expected frame is unique:
// an event at t fires on frame ceil(60 t).
const char* const kSoldier = R"({
  "defaultState": "Idle",
  "states": {
    "Idle": {"length": 1.0, "loop": true},
    "Run": {"length": 0.7, "loop": true},
    "Attack": {"length": 0.5, "loop": true,
               "events": [{"time": 0.21, "operation": "AttackAnimation"}]},
    "Defeat": {"length": 1.0, "events": [{"time": 0.51, "operation": "OnDestruction"}]},
    "Shot": {"length": 0.25, "next": "Idle",
             "events": [{"time": 0.0, "operation": "FireStart"},
                        {"time": 0.25, "operation": "FireBulletAnimation"}]}
  },
  "triggers": {"Idle": "Idle", "Run": "Run", "Attack": "Attack", "Defeat": "Defeat",
               "Shot": "Shot", "Charge": {"state": "Attack", "from": ["Run"]}}
})";

/// Records every animation event with the frame it arrived in.
class EventLog : public Component {
    INKFRONT_COMPONENT(EventLog)
  public:
    struct Entry {
        std::string operation;
        int frame;
    };
    std::vector<Entry> entries;
    // Returned to the animator as the answer whether the event was handled; when no component says
    // yes, a warning is logged.
    bool handles = true;
    bool throws = false;
    std::function<void(std::string_view)> onEvent;

    // The entry is stored before the callback and the throw, so the log shows the event even when
    // handling it hides the object or fails.
    bool OnAnimationEvent(std::string_view operation) override {
        entries.push_back({std::string(operation), engine().frameCount()});
        if (onEvent) onEvent(operation);
        if (throws) throw std::runtime_error("handler failed");
        return handles;
    }
    // Gives one number for each firing, so a frame in which the event fired twice appears twice;
    // empty if it never came.
    std::vector<int> FramesOf(std::string_view operation) const {
        std::vector<int> frames;
        for (const auto& e : entries)
            if (e.operation == operation) frames.push_back(e.frame);
        return frames;
    }
};

/// Sets a trigger from Update, i.e. before the animation slot of the same frame.
class TriggerInUpdate : public Component {
    INKFRONT_COMPONENT(TriggerInUpdate)
  public:
    Animator* animator = nullptr;
    std::string trigger;

  protected:
    void Update() override {
        if (!trigger.empty()) animator->SetTrigger(trigger);
        // Cleared so that it is set once: a trigger for the current state restarts it, and
        // repeating it each frame would hold the clip at its start.
        trigger.clear();
    }
};

class AnimatorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Parsed anew for each test: unknown names are reported once per controller, so a shared
        // one would stay silent in later tests.
        controller =
            AnimatorController::Parse(nlohmann::json::parse(kSoldier), "Animation/Soldier.json");
        model = eng.CreateObject("Model");
        animator = model->AddComponent<Animator>();
        animator->controller(controller);
        // Events go to the components on the animator's own object, so the log has to sit on the
        // model.
        log = model->AddComponent<EventLog>();
    }

    // Owns the model and its components; the raw pointers below are borrowed from it.
    Engine eng{EngineOptions{.loadProjectSettings = false}};
    std::shared_ptr<const AnimatorController> controller;
    SceneObject* model = nullptr;
    Animator* animator = nullptr;
    EventLog* log = nullptr;
};

TEST_F(AnimatorTest, EventFiresOnTheFrameWhoseTimeRangeContainsIt) {
    animator->Play("Defeat");  // OnDestruction at 0.51 s: frame ceil(30.6) = 31
    // Two seconds, twice the clip's length, so a second firing or a restart would show.
    eng.Run(120);
    EXPECT_EQ(log->FramesOf("OnDestruction"), std::vector<int>{31});
    EXPECT_EQ(animator->currentStateName(), "Defeat");
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 1.0f);  // a non-looping clip holds its end
    // Reaching the end of a clip that does not loop counts as one loop.
    EXPECT_EQ(animator->completedLoops(), 1);
}

TEST_F(AnimatorTest, TimeScaleZeroStandsStillAndFiresNothing) {
    animator->Play("Defeat");
    eng.timeScale(0);
    eng.Run(120);
    EXPECT_TRUE(log->entries.empty());
    EXPECT_EQ(animator->stateTime(), 0.0);
    animator->SetTrigger("Attack");
    // Frames are still counted while time stands: 120 + 10 = 130 pass before the clip starts to
    // move, hence 130 + 31 below.
    eng.Run(10);
    EXPECT_EQ(animator->currentStateName(), "Defeat");  // no trigger applies while still
    // The trigger is still waiting; left in place it would switch to Attack as soon as time runs,
    // and Defeat's event would not come.
    animator->ResetTrigger("Attack");
    eng.timeScale(1);
    eng.Run(40);
    EXPECT_EQ(log->FramesOf("OnDestruction"), std::vector<int>{130 + 31});
}

TEST_F(AnimatorTest, TriggerSwitchesAtTheNextUpdate) {
    animator->SetTrigger("Run");
    EXPECT_EQ(animator->currentStateName(), "Idle");
    eng.Tick();
    EXPECT_EQ(animator->currentStateName(), "Run");
    EXPECT_NEAR(animator->stateTime(), Engine::kFrameTime, 1e-6);  // the new state ran 1 frame

    // Set in Update: the animation slot of the same frame applies it.
    auto* driver = eng.CreateObject("driver")->AddComponent<TriggerInUpdate>();
    driver->animator = animator;
    eng.Tick();  // Start of the driver
    driver->trigger = "Attack";
    eng.Tick();
    EXPECT_EQ(animator->currentStateName(), "Attack");
}

TEST_F(AnimatorTest, TriggersApplyInOrderAndRespectTheirSourceStates) {
    struct Case {
        std::vector<std::string> triggers;
        std::string expected;
    };
    const Case cases[] = {
        {{"Charge"}, "Idle"},           // Charge is valid from Run only: dropped
        {{"Run", "Charge"}, "Attack"},  // Run first, then Charge from Run
        {{"Charge", "Run"}, "Run"},     // Charge dropped, then Run
        {{"Attack", "Idle"}, "Idle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // Play takes effect at once, so each case starts from Idle whatever the last one left
        // behind.
        animator->Play("Idle");
        for (const auto& t : c.triggers) animator->SetTrigger(t);
        eng.Tick();
        EXPECT_EQ(animator->currentStateName(), c.expected);
        eng.Tick();
        EXPECT_EQ(animator->currentStateName(), c.expected);  // consumed, not re-applied
    }
}

TEST_F(AnimatorTest, RepeatedTriggerRestartsTheCurrentState) {
    animator->Play("Attack");
    eng.Run(10);
    animator->SetTrigger("Attack");
    eng.Tick();
    EXPECT_EQ(animator->currentStateName(), "Attack");
    // Ten frames into the clip the trigger sets its time back to 0 and the tick adds one frame:
    // 1/60 s, not 11/60 s.
    EXPECT_NEAR(animator->stateTime(), Engine::kFrameTime, 1e-6);
}

TEST_F(AnimatorTest, LoopingEventFiresOnEveryLoop) {
    animator->Play("Attack");  // 0.5 s loop, event at 0.21: frames ceil(60 (0.21 + 0.5 k))
    eng.Run(170);              // 2.83 s
    EXPECT_EQ(log->FramesOf("AttackAnimation"), (std::vector<int>{13, 43, 73, 103, 133, 163}));
    EXPECT_EQ(animator->completedLoops(), 5);
    // 170 frames are 2.833 s: five whole loops take 2.5 s, and the remaining 0.333 s is two thirds
    // of the sixth.
    EXPECT_NEAR(animator->normalizedTime(), (170.0 / 60.0 - 2.5) / 0.5, 1e-4);
}

TEST_F(AnimatorTest, SpeedScalesClipTimeAndEventsCatchUpWithinOneFrame) {
    animator->speed(2);
    animator->Play("Attack");  // at double speed: event at 0.105 s, 0.355 s, ...
    eng.Run(30);
    // 0.105 s * 60 = 6.3 gives frame 7 and 0.355 s * 60 = 21.3 gives frame 22; the third would
    // come at 0.605 s, after the 30 frames run here.
    EXPECT_EQ(log->FramesOf("AttackAnimation"), (std::vector<int>{7, 22}));
    log->entries.clear();
    animator->speed(0);
    eng.Run(30);
    EXPECT_TRUE(log->entries.empty());
    // One long step crossing several loops fires the event once per loop crossed.
    animator->speed(1);
    animator->Play("Attack");
    animator->Advance(1.75f);
    EXPECT_EQ(log->FramesOf("AttackAnimation").size(), 4u);  // 0.21, 0.71, 1.21, 1.71
    EXPECT_EQ(animator->completedLoops(), 3);
}

TEST_F(AnimatorTest, NonLoopingClipEntersItsNextStateWithTheLeftoverTime) {
    animator->SetTrigger("Shot");
    eng.Run(15);  // 0.25 s: the clip ends exactly now (within float rounding)
    eng.Run(5);
    EXPECT_EQ(animator->currentStateName(), "Idle");
    EXPECT_EQ(log->FramesOf("FireStart"), std::vector<int>{1});
    // The event sits exactly at the clip's end and must still fire as Idle takes over. Rounding
    // may put that end on frame 15 or 16, so the firings are counted and no frame is named.
    EXPECT_EQ(log->FramesOf("FireBulletAnimation").size(), 1u);
    // 20 frames are 0.333 s; Shot uses 0.25 s of it and the other 0.083 s goes to Idle, as if the
    // change had come in mid-frame.
    EXPECT_NEAR(animator->stateTime(), 20.0 / 60.0 - 0.25, 1e-5);
}

TEST_F(AnimatorTest, UnknownTriggerAndStateWarnOncePerController) {
    auto* other = eng.CreateObject("Other")->AddComponent<Animator>();
    other->controller(controller);
    LogCapture capture;
    // Six requests from two animators that share one controller must leave a single line.
    for (int i = 0; i < 3; ++i) {
        animator->SetTrigger("Jump");
        other->SetTrigger("Jump");
    }
    animator->SetTrigger("Fly");
    animator->Play("Swim");
    animator->Play("Swim");
    eng.Tick();
    EXPECT_EQ(capture.CountContaining(LogLevel::Warning, "\"Jump\""), 1);
    EXPECT_EQ(capture.CountContaining(LogLevel::Warning, "\"Fly\""), 1);
    EXPECT_EQ(capture.CountContaining(LogLevel::Warning, "\"Swim\""), 1);
    // One line each for Jump, Fly and Swim, and each names the file given when the controller was
    // parsed.
    EXPECT_EQ(capture.CountContaining(LogLevel::Warning, "Animation/Soldier.json"), 3);
    EXPECT_EQ(animator->currentStateName(), "Idle");
    EXPECT_EQ(other->currentStateName(), "Idle");
}

TEST_F(AnimatorTest, EventReachesEveryComponentAndAThrowingHandlerIsContained) {
    // Added after the log that throws, so an exception that cut the delivery short would keep the
    // event from it.
    auto* second = model->AddComponent<EventLog>();
    log->throws = true;
    LogCapture capture;
    animator->Play("Defeat");
    eng.Run(40);
    EXPECT_EQ(log->FramesOf("OnDestruction"), std::vector<int>{31});
    EXPECT_EQ(second->FramesOf("OnDestruction"), std::vector<int>{31});
    EXPECT_EQ(capture.CountContaining(LogLevel::Error, "handler failed"), 1);
}

TEST_F(AnimatorTest, UnhandledEventWarnsOnce) {
    log->handles = false;
    LogCapture capture;
    animator->Play("Attack");
    eng.Run(100);  // 1.67 s: events at 0.21, 0.71 and 1.21
    // A refused event is still delivered on each loop; only the warning is held back after the
    // first.
    EXPECT_EQ(log->FramesOf("AttackAnimation").size(), 3u);
    EXPECT_EQ(capture.CountContaining(LogLevel::Warning, "\"AttackAnimation\" has no receiver"), 1);
}

TEST_F(AnimatorTest, HandlerThatHidesTheObjectStopsTheAnimatorUntilShownAgain) {
    log->onEvent = [&](std::string_view op) {
        // Hides the object from within the animator's own update, while it is still handing out
        // the event.
        if (op == "OnDestruction") model->SetActive(false);
    };
    animator->SetTrigger("Defeat");
    eng.Run(60);
    EXPECT_FALSE(model->activeSelf());
    EXPECT_EQ(log->FramesOf("OnDestruction").size(), 1u);
    EXPECT_EQ(animator->currentStateName(), "Defeat");
    // Shown again (a pooled soldier placed anew): back in the default state, a pending trigger
    // set while hidden applies at the next update.
    animator->SetTrigger("Run");
    model->SetActive(true);
    // Checked before any tick: showing the object resets the state at once, but the waiting
    // trigger survives the reset.
    EXPECT_EQ(animator->currentStateName(), "Idle");
    eng.Tick();
    EXPECT_EQ(animator->currentStateName(), "Run");
}

TEST_F(AnimatorTest, PlayFromAHandlerDropsTheRestOfTheFrame) {
    log->onEvent = [&](std::string_view op) {
        if (op == "FireStart") animator->Play("Defeat");
    };
    animator->Play("Shot");
    eng.Tick();
    EXPECT_EQ(animator->currentStateName(), "Defeat");
    // Play starts Defeat at 0 and the frame's remaining time is not passed on to it, so its first
    // advance comes in frame 2 and its event in frame 32.
    EXPECT_EQ(animator->stateTime(), 0.0);
    eng.Run(31);
    EXPECT_EQ(log->FramesOf("OnDestruction"), std::vector<int>{1 + 31});
    EXPECT_TRUE(log->FramesOf("FireBulletAnimation").empty());
}

TEST_F(AnimatorTest, OnlyEnabledAnimatorsOnActiveObjectsAdvanceAsOthersLeaveTheList) {
    Animator* second = eng.CreateObject("Second")->AddComponent<Animator>();
    second->controller(controller);
    SceneObject* third = eng.CreateObject("Third");
    Animator* thirdAnimator = third->AddComponent<Animator>();
    thirdAnimator->controller(controller);
    // Runs one frame and tells whether the given animator's time moved; each call therefore ticks
    // the whole engine once.
    const auto advances = [&](Animator* a) {
        const double before = a->stateTime();
        eng.Tick();
        return a->stateTime() != before;
    };
    EXPECT_TRUE(advances(second));
    EXPECT_TRUE(advances(thirdAnimator));

    second->enabled(false);
    third->SetActive(false);
    EXPECT_TRUE(advances(animator));
    EXPECT_FALSE(advances(second));
    EXPECT_FALSE(advances(thirdAnimator));

    eng.Destroy(model);  // the first leaves: the others move up a place
    eng.Tick();
    // The two animators left must keep their own switched-off state in their new places.
    EXPECT_FALSE(advances(second));
    EXPECT_FALSE(advances(thirdAnimator));
    second->enabled(true);
    third->SetActive(true);
    EXPECT_TRUE(advances(second));
    EXPECT_TRUE(advances(thirdAnimator));
    // Switched again after the move, to show that the change still reaches the third animator and
    // not its neighbour.
    third->SetActive(false);
    EXPECT_TRUE(advances(second));
    EXPECT_FALSE(advances(thirdAnimator));
}

TEST_F(AnimatorTest, DestroyedAnimatorsLeaveTheSystem) {
    auto& system = eng.GetSystem<AnimationSystem>();
    EXPECT_EQ(system.animatorCount(), 1);
    eng.CreateObject("second")->AddComponent<Animator>();
    EXPECT_EQ(system.animatorCount(), 2);
    eng.Destroy(model);
    // Removal is expected once a tick has passed, not straight after Destroy.
    eng.Tick();
    EXPECT_EQ(system.animatorCount(), 1);
    eng.Tick();  // nothing dangling is advanced
}

}  // namespace
