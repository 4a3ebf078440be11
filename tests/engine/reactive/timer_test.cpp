/*
 * Measures in engine frames when timers fire, with time scaled, stopped and running, and checks
 * that an ended timer stays silent. A timer starts when it is subscribed to and advances as the
 * engine ticks, 1/60 s a frame at normal scale. FramesUntilFire wraps this for the simple cases,
 * while the others hold the Subscription themselves so that they can stop time or end the timer
 * partway.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/reactive/reactive.h"

using namespace engine;

namespace {

class TimerTest : public ::testing::Test {
  protected:
    // Frames until the timer of `seconds` fires, or -1 when it did not within `limit` frames.
    int FramesUntilFire(TimerObservable timer, int limit) {
        int fired = 0, frame = -1;
        Subscription s = timer.Subscribe([&] { ++fired; });
        for (int i = 1; i <= limit; ++i) {
            eng.Tick();
            // Keeps the first frame that saw the timer fire. The loop still runs to the limit, so
            // a second firing would be caught by the check below.
            if (fired && frame < 0) frame = i;
        }
        EXPECT_LE(fired, 1);
        return frame;
    }
    Engine eng{EngineOptions{.loadProjectSettings = false}};
};

class Plain : public Component {
    INKFRONT_COMPONENT(Plain)
};

TEST_F(TimerTest, FiresOnceAfterItsSecondsOfScaledTime) {
    EXPECT_EQ(FramesUntilFire(Observable::Timer(0.5f), 120), 30);
    eng.timeScale(0.5f);
    // At half scale each frame counts for 1/120 s, so 0.5 s takes 60 frames, not 30.
    EXPECT_EQ(FramesUntilFire(Observable::Timer(0.5f), 120), 60);
}

TEST_F(TimerTest, DoesNotFireAtTimeScaleZeroUnlessRealTime) {
    eng.timeScale(0);
    EXPECT_EQ(FramesUntilFire(Observable::Timer(0.2f), 120), -1);
    EXPECT_EQ(FramesUntilFire(Observable::TimerIgnoreTimeScale(0.2f), 120), 12);
}

TEST_F(TimerTest, TimeScaleZeroHoldsAStartedTimerUntilTimeRunsAgain) {
    int fired = 0;
    Subscription s = Observable::Timer(0.2f).Subscribe([&] { ++fired; });
    // The timer needs 12 frames. Six pass here, the 100 at scale zero add nothing, five more make
    // eleven, and the final Tick is the twelfth.
    eng.Run(6);
    eng.timeScale(0);
    eng.Run(100);
    EXPECT_EQ(fired, 0);
    eng.timeScale(1);
    eng.Run(5);
    EXPECT_EQ(fired, 0);
    eng.Tick();
    EXPECT_EQ(fired, 1);
}

TEST_F(TimerTest, DisposedOrOwnerDestroyedTimerNeverFires) {
    int fired = 0;
    Subscription s = Observable::Timer(0.1f).Subscribe([&] { ++fired; });
    s.Dispose();
    auto* owner = eng.CreateObject("controller")->AddComponent<Plain>();
    Observable::Timer(0.1f).Subscribe([&] { ++fired; }).AddTo(owner);
    eng.Destroy(owner->gameObject());
    // The owner goes at the end of the first of these frames, well before the timer's sixth.
    eng.Run(30);
    EXPECT_EQ(fired, 0);
}

TEST_F(TimerTest, TimerEndingAnotherInTheSameSlotStopsIt) {
    int second = 0;
    Subscription b;
    // Both timers are due on the sixth frame. This one was started first and runs first, so it
    // must be able to stop the other within that same frame.
    Subscription a = Observable::Timer(0.1f).Subscribe([&] { b.Dispose(); });
    b = Observable::Timer(0.1f).Subscribe([&] { ++second; });
    eng.Run(10);
    EXPECT_EQ(second, 0);
}

TEST(TimerLifetimeTest, SubscriptionMayOutliveItsEngine) {
    Subscription s;
    {
        Engine eng{EngineOptions{.loadProjectSettings = false}};
        s = Observable::Timer(1).Subscribe([] {});
    }
    // The engine went with the timer still pending, so Dispose has to work without it.
    s.Dispose();
    EXPECT_FALSE(s.active());
}

}  // namespace
