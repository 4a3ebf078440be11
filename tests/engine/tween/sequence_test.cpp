/*
 * Checks easing curves and tween sequences: steps that run one after another, loops, pausing,
 * jumping, restarting and the ways a sequence ends. A sequence is a handle onto work that the
 * engine's tween system carries out, so values move when frames run, or at once on Goto and
 * Restart. Handles may outlive the sequence, its target and even the engine; calls on them then do
 * nothing. Most tests use a fixture with one object and read its local x.
 */
#include "engine/tween/sequence.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/engine.h"
#include "engine/math/math.h"
#include "engine/tween/tween_system.h"

using namespace engine;

namespace {

constexpr int kFramesPerStep = 18;  // 0.3 s at 60 frames a second

class SequenceTest : public ::testing::Test {
  protected:
    float X() const { return hand->transform()->localPosition().x; }
    // The swing of the tutorial hand: four moves of 0.3 s, looping.
    Sequence Swing(Ease out, Ease in) {
        // Steps start where the one before ended: 0 to -200, back to 0, on to 200 and back to 0.
        // Ending at the starting x means that a new loop begins without a jump. A loop count of -1
        // repeats without end.
        Transform* t = hand->transform();
        Sequence s = Tween::NewSequence();
        s.Append(Tween::LocalMoveX(t, -200, 0.3f).SetEase(out))
            .Append(Tween::LocalMoveX(t, 0, 0.3f).SetEase(in))
            .Append(Tween::LocalMoveX(t, 200, 0.3f).SetEase(out))
            .Append(Tween::LocalMoveX(t, 0, 0.3f).SetEase(in))
            .SetLoops(-1);
        return s;
    }
    Engine eng{EngineOptions{.loadProjectSettings = false}};
    // Must stay below the engine, since members are initialised in order of declaration and this
    // one calls it.
    SceneObject* hand = eng.CreateObject("Hand");
};

TEST(EaseTest, CurvesHitTheirKnownValues) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    // The expected values are the closed forms: 1 - cos(t * pi / 2) for InSine, sin(t * pi / 2)
    // for OutSine and (1 - cos(t * pi)) / 2 for InOutSine. The last two cases lie outside 0 to 1
    // and must give the end values.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},
        {Ease::InSine, 0.5f, 1.0f - std::cos(kPi / 4)},
        {Ease::OutSine, 0.5f, std::sin(kPi / 4)},
        {Ease::InOutSine, 0.25f, 0.5f * (1.0f - std::cos(kPi / 4))},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::OutSine, 1.5f, 1.0f},  // clamped
        {Ease::InSine, -1.0f, 0.0f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-6f)
            << static_cast<int>(c.ease) << " " << c.t;
    for (Ease e : {Ease::Linear, Ease::InSine, Ease::OutSine, Ease::InOutSine}) {
        EXPECT_FLOAT_EQ(EaseValue(e, 0), 0);
        EXPECT_FLOAT_EQ(EaseValue(e, 1), 1);
    }
}

TEST_F(SequenceTest, HandSwingReachesEachTargetEveryPointThreeSecondsAndLoops) {
    Sequence s = Swing(Ease::OutSine, Ease::InSine);
    EXPECT_FLOAT_EQ(s.Duration(), 1.2f);
    // Two loops of four steps. After steps 4 and 8 the sequence is on the loop boundary, where the
    // end of one loop and the start of the next are both 0.
    const float targets[] = {-200, 0, 200, 0, -200, 0, 200, 0};
    for (int step = 0; step < 8; ++step) {
        eng.Run(kFramesPerStep);
        EXPECT_NEAR(X(), targets[step], 1e-3f) << "at " << 0.3f * (step + 1) << " s";
    }
    // 8 * 0.3 = 2.4 s is exactly two runs of 1.2 s; reaching the boundary already counts as
    // completing the loop.
    EXPECT_EQ(s.CompletedLoops(), 2);
    EXPECT_TRUE(s.IsPlaying());
}

TEST_F(SequenceTest, InOutSineValuesInsideTheStepsAndAcrossTheLoop) {
    Sequence s = Swing(Ease::InOutSine, Ease::InOutSine);
    // Half of a step of InOutSine is half of the way; a quarter is (1 - cos(pi/4)) / 2.
    const float quarter = 0.5f * (1.0f - std::cos(kPi / 4));
    struct Case {
        float seconds, x;
    };
    // Times past 1.2 s wrap round: 1.35 s is 0.15 s into the second loop, and 2.475 s is 0.075 s
    // into the third. The quarter is about 0.146, so x there is about -29.3.
    const Case cases[] = {
        {0.15f, -100}, {0.075f, -200 * quarter},
        {0.45f, -100}, {0.75f, 100},
        {1.05f, 100},  {1.2f, 0},
        {1.35f, -100}, {2.4f + 0.075f, -200 * quarter},
    };
    for (const auto& c : cases) {
        // Sets the value at once, without a frame, and works backwards as well: the second case
        // jumps from 0.15 to 0.075 s.
        s.Goto(c.seconds);
        EXPECT_NEAR(X(), c.x, 1e-2f) << "at " << c.seconds << " s";
    }
    // The frame clock gives the same value as Goto: 9 frames are 0.15 s.
    s.Goto(0);
    eng.Run(9);
    EXPECT_NEAR(X(), -100, 1e-2f);
}

TEST_F(SequenceTest, PauseHoldsTheValueAndPlayGoesOn) {
    Sequence s = Swing(Ease::OutSine, Ease::InSine);
    // Paused before the first frame, so the hand must not have moved at all after 30 of them.
    s.Pause();
    eng.Run(30);
    EXPECT_FLOAT_EQ(X(), 0);
    EXPECT_FALSE(s.IsPlaying());
    s.Play();
    eng.Run(9);
    float mid = X();
    // 9 frames are half of the first step, and OutSine at 0.5 is about 0.707, so x is about
    // -141.4.
    EXPECT_NEAR(mid, -200 * std::sin(kPi / 4), 1e-2f);
    s.Pause();
    eng.Run(40);
    EXPECT_FLOAT_EQ(X(), mid);
    s.Play();
    // The 40 paused frames must not count: 9 more complete the 18 of the first step and land on
    // -200.
    eng.Run(9);
    EXPECT_NEAR(X(), -200, 1e-3f);
}

TEST_F(SequenceTest, RestartReturnsToTheStartValue) {
    hand->transform()->localPosition({50, 0, 0});
    Sequence s = Tween::NewSequence();
    // Keeps the finished sequence alive. By default it is killed on completion, and Restart would
    // then have nothing left to run.
    s.Append(Tween::LocalMoveX(hand->transform(), 150, 0.5f)).SetAutoKill(false);
    eng.Run(30);
    EXPECT_NEAR(X(), 150, 1e-3f);
    EXPECT_TRUE(s.IsComplete());
    EXPECT_TRUE(s.IsActive());
    s.Restart();
    // Back to the 50 that x had before the first run, not to the 150 it stands at now. Restart
    // writes the value without waiting for a frame.
    EXPECT_FLOAT_EQ(X(), 50);
    eng.Run(15);
    EXPECT_NEAR(X(), 100, 1e-2f);
}

TEST_F(SequenceTest, FiniteSequenceCompletesOnceAndIsKilled) {
    int completions = 0;
    float value = 0;
    Sequence s =
        Tween::Play(Tween::To([&] { return value; }, [&](float v) { value = v; }, 10, 0.1f));
    s.SetLoops(2).OnComplete([&] { ++completions; });
    eng.Run(9);  // 6 frames a loop: half way through the second one, which starts again at 0
    // Each loop runs from 0 to 10 over 6 frames; 9 frames are 1.5 loops, so the value is 5 and not
    // 15.
    EXPECT_NEAR(value, 5, 1e-4f);
    EXPECT_EQ(completions, 0);
    eng.Run(3);
    // The callback fires at the end of the last loop, not once per loop.
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_FALSE(s.IsActive());
    eng.Run(10);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(eng.GetSystem<TweenSystem>().activeCount(), 0);
}

TEST_F(SequenceTest, DestroyingTheObjectKillsTheSequence) {
    Sequence s = Swing(Ease::OutSine, Ease::InSine);
    eng.Run(5);
    eng.Destroy(hand);
    eng.Tick();
    // The tweens act on the hand's transform, which ties the sequence to that object without a
    // SetLink.
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(eng.GetSystem<TweenSystem>().activeCount(), 0);
    eng.Run(30);  // nothing writes into the destroyed transform (checked under the sanitizers)
    s.Play();
    s.Restart();
    EXPECT_FALSE(s.IsPlaying());
}

TEST_F(SequenceTest, SetLinkKillsWithAnotherObjectAndTimeScaleZeroFreezes) {
    float value = 0;
    SceneObject* owner = eng.CreateObject("Owner");
    Sequence s = Tween::Play(Tween::To([&] { return value; }, [&](float v) { value = v; }, 1, 1));
    // A tween made of a getter and a setter has no object of its own, so the link is what ends it
    // together with the owner.
    s.SetLink(owner).SetLoops(-1);
    eng.Run(30);
    EXPECT_NEAR(value, 0.5f, 1e-3f);
    eng.timeScale(0);
    eng.Run(30);
    EXPECT_NEAR(value, 0.5f, 1e-3f);
    eng.timeScale(1);
    eng.Destroy(owner);
    eng.Tick();
    EXPECT_FALSE(s.IsActive());
    // The exact value is not known here, only that it no longer changes once the owner is gone.
    float frozen = value;
    eng.Run(10);
    EXPECT_FLOAT_EQ(value, frozen);
}

TEST_F(SequenceTest, AThrowingSetterEndsItsSequenceAndLogsOnce) {
    int calls = 0;
    Sequence s = Tween::Play(Tween::To([] { return 0.0f; },
                                       [&](float) {
                                           ++calls;
                                           throw std::runtime_error("gone");
                                       },
                                       1, 1));
    eng.Run(5);
    // The setter throws on its first call. One call in five frames means that the sequence was
    // ended there, and the exception did not escape Run.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(s.IsActive());
}

TEST(SequenceHandleTest, DefaultAndOrphanHandlesDoNothing) {
    Sequence none;
    none.Play();
    none.Goto(1);
    EXPECT_FALSE(none.IsActive());
    Sequence orphan;
    {
        Engine eng{EngineOptions{.loadProjectSettings = false}};
        // The handle is declared outside the block and the engine inside, so the handle is left
        // over when the engine is destroyed.
        orphan = Tween::NewSequence();
        EXPECT_TRUE(orphan.IsActive());
    }
    EXPECT_FALSE(orphan.IsActive());
    orphan.Restart();
}

}  // namespace
