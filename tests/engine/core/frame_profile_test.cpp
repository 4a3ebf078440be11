// The frame profile's accounting, on a clock the test moves by hand: each phase gets the time
// while it is the innermost open one, and nothing is read or charged while the profile is off.
#include "engine/core/frame_profile.h"

#include <gtest/gtest.h>

using namespace engine;
using Phase = FrameProfile::Phase;

namespace {

int64_t g_now = 0;
int g_reads = 0;

int64_t HandClock() {
    ++g_reads;
    return g_now;
}

class FrameProfileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        g_now = 0;
        g_reads = 0;
        profile.enabled(true);
    }
    FrameProfile profile{&HandClock};
};

TEST_F(FrameProfileTest, InnerPhaseIsTakenOutOfTheOuterOne) {
    {
        FrameProfile::Scope engine(profile, Phase::Engine);
        g_now = 10;
        {
            FrameProfile::Scope contacts(profile, Phase::Contacts);
            g_now = 25;
            {
                FrameProfile::Scope probes(profile, Phase::Probes);
                g_now = 27;
            }
            g_now = 30;
        }
        g_now = 40;
    }
    g_now = 100;  // after every scope closed: charged to nobody
    {
        FrameProfile::Scope engine(profile, Phase::Engine);
        g_now = 105;
    }
    EXPECT_EQ(profile.nanoseconds(Phase::Engine), 10 + 10 + 5);
    EXPECT_EQ(profile.nanoseconds(Phase::Contacts), 15 + 3);
    EXPECT_EQ(profile.nanoseconds(Phase::Probes), 2);
    EXPECT_EQ(profile.nanoseconds(Phase::Box2D), 0);
    EXPECT_EQ(g_reads, 8);  // one read as each scope opens, one as it closes
}

TEST_F(FrameProfileTest, PhaseOpenedInsideItselfCountsItsTimeOnce) {
    {
        FrameProfile::Scope outer(profile, Phase::Physics);
        g_now = 4;
        {
            FrameProfile::Scope inner(profile, Phase::Physics);
            g_now = 9;
        }
        g_now = 12;
    }
    EXPECT_EQ(profile.nanoseconds(Phase::Physics), 12);
}

TEST_F(FrameProfileTest, OffReadsNoClockAndChargesNothing) {
    profile.enabled(false);
    {
        FrameProfile::Scope engine(profile, Phase::Engine);
        g_now = 50;
    }
    EXPECT_EQ(g_reads, 0);
    EXPECT_EQ(profile.nanoseconds(Phase::Engine), 0);
}

TEST_F(FrameProfileTest, ScopeOpenedOnClosesItsPhaseAfterTurningOff) {
    {
        FrameProfile::Scope engine(profile, Phase::Engine);
        g_now = 6;
        profile.enabled(false);
        {
            FrameProfile::Scope ignored(profile, Phase::Probes);
            g_now = 8;
        }
    }
    EXPECT_EQ(profile.nanoseconds(Phase::Engine), 8);
    EXPECT_EQ(profile.nanoseconds(Phase::Probes), 0);
}

TEST_F(FrameProfileTest, ResetStartsTheFiguresAtZero) {
    {
        FrameProfile::Scope box2d(profile, Phase::Box2D);
        g_now = 7;
    }
    profile.Reset();
    EXPECT_EQ(profile.nanoseconds(Phase::Box2D), 0);
}

}  // namespace
