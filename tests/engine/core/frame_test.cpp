/*
 * Drives a real Engine frame by frame, built without project settings, and checks what a frame
 * does: callback order, fixed steps, activation, destruction, coroutines, timers, the main-thread
 * queue and error logging. Probe components append a line per callback to the running test's
 * trace, reached through one global pointer, or count calls in plain fields. A test builds
 * objects, advances with Tick or Run, then compares the trace or the counts. One frame is 1/60 s
 * of game time at scale 1, and the expected numbers rest on that.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"

using namespace engine;

namespace {

// Null outside SetUp and TearDown. The fixture's engine is destroyed after TearDown, so a callback
// that runs while it shuts down finds null here and records nothing.
std::vector<std::string>* g_trace = nullptr;
void Trace(std::string line) {
    if (g_trace) g_trace->push_back(std::move(line));
}

class Recorder : public Component {
    INKFRONT_COMPONENT(Recorder)
  public:
    std::string label = "r";
    int fixedSteps = 0;
    int updates = 0;
    bool throwInUpdate = false;

  protected:
    void Awake() override { Trace(label + ".Awake"); }
    void OnEnable() override { Trace(label + ".OnEnable"); }
    // The number of updates so far goes into the line, so "r.Start@0" proves that no Update came
    // before Start.
    void Start() override { Trace(label + ".Start@" + std::to_string(updates)); }
    void Update() override {
        // Counted and traced before the throw, so an update that throws still shows in both.
        ++updates;
        Trace(label + ".Update");
        if (throwInUpdate) throw std::runtime_error("boom");
    }
    void LateUpdate() override { Trace(label + ".LateUpdate"); }
    void FixedUpdate() override { ++fixedSteps; }
    void OnDisable() override { Trace(label + ".OnDisable"); }
    void OnDestroy() override { Trace(label + ".OnDestroy"); }
};

}  // namespace

// Outside the unnamed namespace, so that the test program exports its name for the stack.
[[gnu::noinline]] void ThrowFromTheTest(int* calls) {
    ++*calls;
    throw std::runtime_error("thrown deeper");
}

namespace {

class ThrowsDeeper : public Component {
    INKFRONT_COMPONENT(ThrowsDeeper)
  public:
    int calls = 0;

  protected:
    void Update() override {
        ThrowFromTheTest(&calls);
        ++calls;  // not reached; keeps the call from being a jump
    }
};

/// A system that records where the animation slot falls.
class MarkerSystem : public FrameSystem {
  public:
    explicit MarkerSystem(Engine&) {}
    void Animate(float) override { Trace("Animate"); }
};

class FrameTest : public ::testing::Test {
  protected:
    void SetUp() override { g_trace = &trace; }
    void TearDown() override { g_trace = nullptr; }
    std::vector<std::string> trace;
    // Declared after trace, so it is destroyed first. GoogleTest builds a new fixture for each
    // test, so frame count, clock and objects start afresh.
    Engine eng{EngineOptions{.loadProjectSettings = false}};
};

// The clock check gives the frame time: 60 frames at scale 1 plus 30 at scale 2 make 2 s, so a
// frame is 1/60 s. Fifty steps in the first second put a fixed step at 0.02 s. The last 30 frames
// cover one more second and add 50 steps.
TEST_F(FrameTest, FiftyFixedStepsPerSixtyFramesAndNoneAtTimeScaleZero) {
    auto* r = eng.CreateObject("o")->AddComponent<Recorder>();
    eng.Run(60);
    EXPECT_EQ(r->fixedSteps, 50);
    EXPECT_EQ(r->updates, 60);
    eng.timeScale(0);
    eng.Run(30);
    EXPECT_EQ(r->fixedSteps, 50);
    EXPECT_EQ(r->updates, 90);  // frames still run, with a frame time of 0
    EXPECT_EQ(eng.deltaTime(), 0.0f);
    eng.timeScale(2);
    eng.Run(30);
    EXPECT_EQ(r->fixedSteps, 100);
    EXPECT_NEAR(eng.time(), 2.0, 1e-6);
}

TEST_F(FrameTest, ARestartedPhaseRunsTheSameStepsAndChanceWhateverRanBefore) {
    auto* r = eng.CreateObject("o")->AddComponent<Recorder>();
    // What follows a restart, after `before` frames: the frames that hold a fixed step and the
    // next random number.
    auto after = [&](int before) {
        eng.Run(before);
        // Moves the generator on, so the restart has to reset the random sequence as well as the
        // step remainder.
        eng.random().value();
        eng.RestartSimulationPhase();
        std::vector<int> stepFrames;
        for (int frame = 0; frame < 12; ++frame) {
            const int steps = r->fixedSteps;
            eng.Tick();
            if (r->fixedSteps != steps) stepFrames.push_back(frame);
        }
        return std::make_pair(stepFrames, eng.random().value());
    };
    const auto first = after(0);
    // Frame 0 brings 0.0167 s, short of a 0.02 s step. Frame 1 makes it 0.0333, which runs one
    // step and leaves 0.0133. The remainder shrinks to nothing at frame 5, so frame 6 is again
    // without a step.
    EXPECT_EQ(first.first, (std::vector<int>{1, 2, 3, 4, 5, 7, 8, 9, 10, 11}));
    // The pattern repeats every six frames, so one to six frames beforehand try each remainder the
    // restart may meet.
    for (int before = 1; before <= 6; ++before) EXPECT_EQ(after(before), first) << before;
}

TEST_F(FrameTest, StartBeforeFirstUpdateAndLateAfterAnimation) {
    eng.GetSystem<MarkerSystem>();
    eng.CreateObject("o")->AddComponent<Recorder>();
    eng.Tick();
    std::vector<std::string> expected = {"r.Awake",  "r.OnEnable", "r.Start@0",
                                         "r.Update", "Animate",    "r.LateUpdate"};
    EXPECT_EQ(trace, expected);
}

TEST_F(FrameTest, ThrowingUpdateIsLoggedAndFrameGoesOn) {
    LogCapture log;
    auto* a = eng.CreateObject("a")->AddComponent<Recorder>();
    a->label = "a";
    a->throwInUpdate = true;
    auto* b = eng.CreateObject("b")->AddComponent<Recorder>();
    b->label = "b";
    eng.Tick();
    // b's update shows that the exception from a ended a's callback alone and not the frame.
    EXPECT_EQ(b->updates, 1);
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    const std::string text = log.texts(LogLevel::Error)[0];
    // Only the first line is compared, since the stack follows it in the same message.
    EXPECT_EQ(text.substr(0, text.find('\n')), "std::runtime_error: boom");
}

// The log carries the stack where the exception was thrown, which the catch has unwound: the
// function that threw and its callers, by name, one line a frame.
TEST_F(FrameTest, AThrowingCallbackIsLoggedWithTheStackWhereItThrew) {
    LogCapture log;
    eng.CreateObject("a")->AddComponent<ThrowsDeeper>();
    eng.Tick();
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    const std::string text = log.texts(LogLevel::Error)[0];
    EXPECT_EQ(text.rfind("std::runtime_error: thrown deeper\n", 0), 0u) << text;
    // The leading newline ties the match to the start of a stack line.
    const size_t thrower = text.find("\n  at ThrowFromTheTest(int*) (");
    const size_t tick = text.find("\n  at engine::Engine::Tick() (");
    ASSERT_NE(thrower, std::string::npos) << text;
    ASSERT_NE(tick, std::string::npos) << text;
    EXPECT_LT(thrower, tick) << "innermost first";
    // An exception thrown and caught while handling it leaves the report of the first alone.
    int calls = 0;
    try {
        ThrowFromTheTest(&calls);
    } catch (...) {
        try {
            throw std::logic_error("inner");
        } catch (...) {
        }
        // Called after the inner handler has ended, when the outer exception is the current one
        // again. The inner throw came later, so a stack kept just for the latest throw would be
        // the wrong one here.
        Engine::LogCaughtException();
    }
    ASSERT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_NE(log.texts(LogLevel::Error)[1].find("\n  at ThrowFromTheTest(int*) ("),
              std::string::npos);
}

TEST_F(FrameTest, DeactivationStopsCallbacksAndCallsDisable) {
    auto* o = eng.CreateObject("o");
    auto* r = o->AddComponent<Recorder>();
    eng.Tick();
    o->SetActive(false);
    eng.Run(3);
    EXPECT_EQ(r->updates, 1);
    o->SetActive(true);
    eng.Tick();
    EXPECT_EQ(r->updates, 2);
    // Awake runs once in a component's life, while OnEnable runs at creation and again on
    // reactivation.
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "r.OnDisable"), 1);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "r.OnEnable"), 2);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "r.Awake"), 1);
}

TEST_F(FrameTest, InactiveAtCreationAwakesOnFirstActivation) {
    auto* parent = eng.CreateObject("p");
    parent->SetActive(false);
    auto* child = eng.CreateObject("c", parent->transform());
    auto* r = child->AddComponent<Recorder>();
    // The child itself was never switched off; its parent's state alone holds back Awake.
    EXPECT_TRUE(trace.empty());
    eng.Tick();
    EXPECT_EQ(r->updates, 0);
    parent->SetActive(true);
    // No Tick lies between, so SetActive itself must have run Awake.
    EXPECT_EQ(trace.front(), "r.Awake");
}

TEST_F(FrameTest, DestroyIsDeferredToEndOfFrame) {
    auto* o = eng.CreateObject("o");
    auto* child = eng.CreateObject("child", o->transform());
    child->AddComponent<Recorder>()->label = "child";
    auto* r = o->AddComponent<Recorder>();
    eng.Tick();
    int before = eng.objectCount();
    eng.Destroy(o);
    EXPECT_TRUE(o->destroyed());
    EXPECT_EQ(eng.objectCount(), before);  // still there until the frame ends
    EXPECT_EQ(eng.Find("o"), nullptr);
    eng.Destroy(o);  // harmless twice
    // r may still be read here because removal waits for the end of the frame. After the next Tick
    // the test looks at the trace instead.
    EXPECT_EQ(r->updates, 1);
    eng.Tick();
    // Two fewer: the object and the child that goes with it.
    EXPECT_EQ(eng.objectCount(), before - 2);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "r.OnDestroy"), 1);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "child.OnDestroy"), 1);
}

class Waiter : public Component {
    INKFRONT_COMPONENT(Waiter)
  public:
    std::vector<int> resumedAt;
    Coroutine Run() {
        resumedAt.push_back(engine().frameCount());
        co_await NextFrame{};
        resumedAt.push_back(engine().frameCount());
        co_await WaitForSeconds{1.0f};
        resumedAt.push_back(engine().frameCount());
    }
};

TEST_F(FrameTest, CoroutinesWaitFramesAndScaledSeconds) {
    auto* w = eng.CreateObject("w")->AddComponent<Waiter>();
    eng.Tick();  // frame 1
    w->StartCoroutine(w->Run());
    // StartCoroutine runs the body up to its first co_await at once, with no Tick needed.
    EXPECT_EQ(w->resumedAt, std::vector<int>({1}));
    eng.Tick();  // frame 2
    EXPECT_EQ(w->resumedAt, std::vector<int>({1, 2}));
    eng.timeScale(0);
    eng.Run(120);
    EXPECT_EQ(w->resumedAt.size(), 2u);
    eng.timeScale(1);
    eng.Run(59);
    EXPECT_EQ(w->resumedAt.size(), 2u);
    eng.Tick();
    ASSERT_EQ(w->resumedAt.size(), 3u);
    // The wait starts in frame 2. The 120 frames at scale 0 lead to frame 122 without using any of
    // it, 59 more reach 181, and the sixtieth scaled frame, 182, completes the second.
    EXPECT_EQ(w->resumedAt[2], 182);
}

TEST_F(FrameTest, TimersAndMainThreadQueue) {
    auto* o = eng.CreateObject("o");
    auto* r = o->AddComponent<Recorder>();
    int fired = 0, owned = 0, posted = 0;
    eng.ScheduleTimer(0.5f, [&] { ++fired; });
    eng.ScheduleTimer(
        0.5f, [&] { ++owned; }, r);
    // Joined before the Tick, so the post is surely queued when the frame begins.
    std::thread([&] { eng.mainThread().Post([&] { ++posted; }); }).join();
    eng.Destroy(o);
    eng.Tick();
    EXPECT_EQ(posted, 1);
    // With the Tick above this makes 30 frames, or 0.5 s, just enough for the timers.
    eng.Run(29);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(owned, 0);  // its owner went first
}

TEST_F(FrameTest, SeededRandomIsReproducibleAndRangesHoldTheirBounds) {
    Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        float fa = a.Range(-1.0f, 1.0f);
        EXPECT_EQ(fa, b.Range(-1.0f, 1.0f));
        EXPECT_GE(fa, -1.0f);
        EXPECT_LE(fa, 1.0f);
        int ia = a.Range(3, 7);
        EXPECT_EQ(ia, b.Range(3, 7));
        EXPECT_GE(ia, 3);
        EXPECT_LT(ia, 7);
        differs |= c.Range(0, 1000000) != a.Range(0, 1000000);
        // a has drawn once more than b in the line above; this draw keeps the two in step for the
        // next round.
        b.Range(0, 1000000);
    }
    EXPECT_TRUE(differs);
    // An empty range gives back its bound, although the upper bound of an int range is otherwise
    // excluded.
    EXPECT_EQ(a.Range(5, 5), 5);
}

}  // namespace
