/*
 * Checks the samples Synthesize makes for the cues: their length, level and ending, that they
 * repeat exactly, and that their length grows with the sample rate.
 */
#include "client/audio/sound_synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

namespace {

using namespace inkfront::client;

TEST(SoundSynth, EveryCueIsAShortBoundedSoundThatEndsInSilence) {
    constexpr int kRate = 44100;
    std::set<std::string> names;
    for (SoundCue cue : kAllSoundCues) {
        auto samples = Synthesize(cue, kRate);
        ASSERT_FALSE(samples.empty()) << ClipName(cue);
        // At most 1.5 seconds: 66150 samples at this rate.
        EXPECT_LE(samples.size(), static_cast<size_t>(1.5 * kRate)) << ClipName(cue);
        float peak = 0;
        for (float s : samples) peak = std::max(peak, std::fabs(s));
        EXPECT_GT(peak, 0.05f) << ClipName(cue);
        EXPECT_LE(peak, 1.0f) << ClipName(cue);
        // A last sample far from zero would be heard as a click when the clip stops.
        EXPECT_LT(std::fabs(samples.back()), 1e-3f) << ClipName(cue);
        names.insert(std::string(ClipName(cue)));
    }
    // The set drops duplicates, so equal sizes mean no two cues share a clip name.
    EXPECT_EQ(names.size(), kAllSoundCues.size());
}

TEST(SoundSynth, TheSameCueSoundsTheSameAndTheRateSetsTheLength) {
    EXPECT_EQ(Synthesize(SoundCue::CanonShot, 22050), Synthesize(SoundCue::CanonShot, 22050));
    EXPECT_NEAR(static_cast<double>(Synthesize(SoundCue::Win, 48000).size()) /
                    Synthesize(SoundCue::Win, 24000).size(),
                2.0, 0.01);
    EXPECT_NE(Synthesize(SoundCue::Win, 22050), Synthesize(SoundCue::Lose, 22050));
}

}  // namespace
