/*
 * Checks how a limiter spaces out vibrations by counting those the application performed. Each
 * play frame updates the limiter first and then may ask for a vibration, which is dropped when the
 * interval has not passed.
 */
#include "game/scene/haptic.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"

namespace HC {
namespace {

class HapticTest : public ::testing::Test {
  protected:
    /// One play frame: the limiter's update, then a request when `ask` is set.
    void Frame(Haptic& haptic, bool ask) {
        haptic.UpdateFromController();
        if (ask) haptic.BeginHaptic();
    }
    int vibrations() { return eng.application().vibrationCount(); }
    engine::Engine eng{engine::EngineOptions{}};
};

TEST_F(HapticTest, RequestBeforeTheFirstUpdateIsDropped) {
    Haptic haptic(true);
    haptic.BeginHaptic();
    EXPECT_EQ(vibrations(), 0);
    // The first update is what opens the limiter, so the same request now gets through.
    Frame(haptic, true);
    EXPECT_EQ(vibrations(), 1);
}

TEST_F(HapticTest, RequestsEveryFrameVibrateOncePerThirteenUpdates) {
    Haptic haptic(true);
    for (int frame = 1; frame <= 27; ++frame) Frame(haptic, true);
    // Vibrations in frames 1, 14 and 27: twelve updates count down, the 13th allows.
    EXPECT_EQ(vibrations(), 3);
    // Frame 27 vibrated last, so the countdown has just been set to its full length.
    EXPECT_EQ(haptic.restHapticIntervalFrame(), Haptic::HapticIntervalFrame);
}

TEST_F(HapticTest, SecondRequestWithinTheIntervalIsNotQueued) {
    Haptic haptic(true);
    Frame(haptic, true);
    for (int frame = 2; frame <= 6; ++frame) Frame(haptic, frame == 6);
    for (int frame = 7; frame <= 20; ++frame) Frame(haptic, false);
    // The limiter opens again in frame 14; a queued request from frame 6 would have made a second
    // vibration by frame 20.
    EXPECT_EQ(vibrations(), 1);
    EXPECT_TRUE(haptic.canHaptic());
}

TEST_F(HapticTest, VibrationOffNeverVibratesAndLeavesTheCounters) {
    Haptic haptic(false);
    for (int frame = 0; frame < 30; ++frame) Frame(haptic, true);
    EXPECT_EQ(vibrations(), 0);
    EXPECT_FALSE(haptic.canHaptic());
    EXPECT_EQ(haptic.restHapticIntervalFrame(), 0);
}

}  // namespace
}  // namespace HC
