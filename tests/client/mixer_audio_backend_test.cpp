/*
 * Opens the mixer on SDL drivers picked by name and plays clips through engine AudioSources. A
 * driver that cannot open must give a null backend and one warning, not a failure. With the dummy
 * driver the voices can be followed per source without any sound.
 */
#include "client/audio/mixer_audio_backend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "client/audio/sound_synth.h"
#include "client_fixture.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace {

using inkfront::client::ClipName;
using inkfront::client::kAllSoundCues;
using inkfront::client::MixerAudioBackend;

/// Sets SDL's audio driver for one test and puts the previous choice back.
class AudioDriver {
  public:
    // The old value is copied into a string at once, because setenv may invalidate the pointer
    // getenv returned.
    explicit AudioDriver(const char* name) {
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) _old = old;
        setenv("SDL_AUDIODRIVER", name, 1);
    }
    // An empty _old means there was no earlier choice, so the variable is removed rather than left
    // empty.
    ~AudioDriver() {
        if (_old.empty())
            unsetenv("SDL_AUDIODRIVER");
        else
            setenv("SDL_AUDIODRIVER", _old.c_str(), 1);
    }

  private:
    std::string _old;
};

TEST(MixerAudioBackend, WithoutADeviceTheGameRunsSilent) {
    AudioDriver driver("no-such-driver");
    engine::LogCapture log;
    EXPECT_EQ(MixerAudioBackend::Open(), nullptr);
    EXPECT_EQ(log.CountContaining(engine::LogLevel::Warning, "silent"), 1);
}

// The engine is declared after the mixer and so is destroyed first; `b` is stopped at the end
// while its source still exists.
TEST(MixerAudioBackend, PlaysEachSourceOnItsOwnVoice) {
    AudioDriver driver("dummy");
    auto mixer = MixerAudioBackend::Open();
    ASSERT_NE(mixer, nullptr);
    for (auto cue : kAllSoundCues) EXPECT_TRUE(mixer->HasClip(ClipName(cue)));

    engine::Engine eng{engine::EngineOptions{{}, 1, false}};
    auto* a = eng.CreateObject("A")->AddComponent<engine::AudioSource>();
    auto* b = eng.CreateObject("B")->AddComponent<engine::AudioSource>();
    a->loop(true);
    mixer->Play("CastleFall", *a);
    mixer->Play("Win", *b);
    EXPECT_TRUE(mixer->IsPlaying(*a));
    EXPECT_TRUE(mixer->IsPlaying(*b));
    mixer->Stop(*a);
    EXPECT_FALSE(mixer->IsPlaying(*a));
    EXPECT_TRUE(mixer->IsPlaying(*b));

    // The same unknown name is played twice but may warn only once, so a repeated cue does not
    // flood the log.
    engine::LogCapture log;
    mixer->Play("NoSuchClip", *a);
    mixer->Play("NoSuchClip", *a);
    EXPECT_FALSE(mixer->IsPlaying(*a));
    EXPECT_EQ(log.CountContaining(engine::LogLevel::Warning, "NoSuchClip"), 1);
    mixer->Stop(*b);
}

}  // namespace
