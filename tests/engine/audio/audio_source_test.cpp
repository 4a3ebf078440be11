/*
 * Checks what an AudioSource asks of its backend when it is played, muted, stopped, disabled or
 * destroyed. Sources belong to objects in a real Engine and reach the backend through its
 * AudioSystem. Most tests read the counters of the NullAudioBackend, while one swaps in CallLog to
 * see the exact calls and their order. isPlaying on the source and the backend's counts are
 * checked separately, because a muted loop is playing without having a voice.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "support/temp_assets.h"

using namespace engine;

namespace {

/// A backend that keeps the calls it got, in order.
class CallLog : public AudioBackend {
  public:
    std::vector<std::string> calls;
    void Play(const std::string& clip, const AudioSource& s) override {
        calls.push_back("play " + clip + (s.loop() ? " loop" : ""));
    }
    void Stop(const AudioSource&) override { calls.push_back("stop"); }
    void SetVolume(const AudioSource&, float volume) override {
        // Volume is logged as a whole percentage with the fraction cut off, so 0.25 reads "volume
        // 25".
        calls.push_back("volume " + std::to_string(static_cast<int>(volume * 100)));
    }
    bool IsPlaying(const AudioSource&) const override { return false; }
};

class AudioSourceTest : public ::testing::Test {
  protected:
    // The source is already active when clip and loop are set, so tests start it with Play.
    AudioSource* MakeSource(const char* clip, bool loop = false) {
        auto* s = eng.CreateObject(clip)->AddComponent<AudioSource>();
        s->clip(clip);
        s->loop(loop);
        return s;
    }
    NullAudioBackend& null() {
        // The cast to a reference throws std::bad_cast once another backend is installed, so this
        // helper is for tests that keep the default one.
        return dynamic_cast<NullAudioBackend&>(eng.GetSystem<AudioSystem>().backend());
    }
    Engine eng{EngineOptions{.loadProjectSettings = false}};
};

TEST_F(AudioSourceTest, MuteSuppressesPlaysOnTheNullBackend) {
    AudioSource* bgm = MakeSource("Bgm", true);
    AudioSource* tap = MakeSource("Tap");
    tap->Play();
    EXPECT_EQ(null().PlayCount("Tap"), 1);
    EXPECT_TRUE(tap->isPlaying());
    tap->mute(true);  // the sound switch goes off
    EXPECT_FALSE(tap->isPlaying());
    // Muting a one-shot ends its voice instead of turning it down.
    EXPECT_EQ(null().voiceCount(), 0);
    for (int i = 0; i < 3; ++i) tap->Play();
    EXPECT_EQ(null().PlayCount("Tap"), 1);
    EXPECT_FALSE(tap->isPlaying());  // a muted one-shot is over at once

    bgm->mute(true);
    bgm->Play();
    EXPECT_EQ(null().PlayCount("Bgm"), 0);
    EXPECT_TRUE(bgm->isPlaying());  // a silent loop
    bgm->mute(false);               // sound back on: the loop sounds again
    // The play held back while muted reaches the backend only now, so the count goes from 0 to 1.
    EXPECT_EQ(null().PlayCount("Bgm"), 1);
    EXPECT_TRUE(bgm->isPlaying());
    tap->mute(false);
    EXPECT_EQ(null().PlayCount("Tap"), 1);  // a one-shot does not come back
    // One sounding play of Tap and one of Bgm; the four muted Play calls add nothing.
    EXPECT_EQ(null().playCount(), 2);
}

TEST_F(AudioSourceTest, StopDisableAndDestroyEndTheVoice) {
    AudioSource* a = MakeSource("A", true);
    AudioSource* b = MakeSource("B", true);
    AudioSource* c = MakeSource("C", true);
    a->Play();
    b->Play();
    c->Play();
    EXPECT_EQ(null().voiceCount(), 3);
    a->Stop();
    EXPECT_FALSE(a->isPlaying());
    b->gameObject()->SetActive(false);
    EXPECT_FALSE(b->isPlaying());
    eng.Destroy(c->gameObject());
    // The destroyed source is checked after a tick, by which time its removal has gone through.
    eng.Tick();
    EXPECT_EQ(null().voiceCount(), 0);
    // Stop, deactivation and destruction each reach the backend as exactly one stop.
    EXPECT_EQ(null().stopCount(), 3);
}

TEST_F(AudioSourceTest, DisabledSourceOrMissingClipWarnsOnceAndPlaysNothing) {
    AudioSource* s = MakeSource("Hidden");
    s->gameObject()->SetActive(false);
    LogCapture capture;
    s->Play();
    s->Play();
    AudioSource* empty = MakeSource("");
    empty->Play();
    EXPECT_EQ(null().playCount(), 0);
    // The second Play on the same disabled source adds no second warning.
    EXPECT_EQ(capture.CountContaining(LogLevel::Warning, "cannot play while disabled"), 1);
    EXPECT_EQ(capture.CountContaining(LogLevel::Warning, "no clip to play"), 1);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsOnActivationAndBackendSeesVolumeAndLoop) {
    auto log = std::make_unique<CallLog>();
    // Ownership moves to the audio system below, so this pointer is good only while that backend
    // stays installed.
    CallLog* calls = log.get();
    AudioSource* before = MakeSource("Old", true);
    before->Play();
    eng.GetSystem<AudioSystem>().SetBackend(std::move(log));
    EXPECT_FALSE(before->isPlaying());  // stopped on the old backend when the backend changed
    SceneObject* o = eng.CreateObject("jingle");
    // Switched off first, so clip and loop are in place before the source becomes active. The test
    // never sets playOnAwake, so the logged play also shows that it is on by default.
    o->SetActive(false);
    auto* s = o->AddComponent<AudioSource>();
    s->clip("Jingle");
    s->loop(true);
    o->SetActive(true);
    s->volume(1.5f);
    EXPECT_FLOAT_EQ(s->volume(), 1.0f);
    s->volume(0.25f);
    // The 1.5 is clamped before the backend sees it, hence "volume 100". No "stop" appears because
    // the old source was stopped on the previous backend.
    EXPECT_EQ(calls->calls,
              (std::vector<std::string>{"play Jingle loop", "volume 100", "volume 25"}));
}

TEST(AudioSourceSettingsTest, TemplateSettingsAreRead) {
    // Declared before the engine, so the template is written before the engine starts and the
    // assets outlive it.
    testsupport::TempAssets assets;
    assets.Write("Resources/Prefabs/Speaker.json", R"({"name": "Speaker", "components": [
        {"type": "AudioSource", "settings": {"clip": "Bgm", "mute": true, "volume": 0.5,
            "loop": true, "playOnAwake": true}}]})");
    Engine eng;
    SceneObject* o = eng.Instantiate(*eng.resources().Load("Prefabs/Speaker"));
    auto* s = o->GetComponent<AudioSource>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->clip(), "Bgm");
    EXPECT_TRUE(s->mute());
    EXPECT_FLOAT_EQ(s->volume(), 0.5f);
    EXPECT_TRUE(s->isPlaying());  // played on awake, silently
    auto& null = dynamic_cast<NullAudioBackend&>(eng.GetSystem<AudioSystem>().backend());
    EXPECT_EQ(null.playCount(), 0);
    s->mute(false);
    // Only a loop comes back after unmuting, so this also shows that the loop setting was read.
    EXPECT_EQ(null.PlayCount("Bgm"), 1);
}

}  // namespace
