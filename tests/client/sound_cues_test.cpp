/*
 * Follows which clip names SoundCues reports, frame by frame, as objects in an engine change.
 * Frame() ticks the engine and then lets the cues look at it, so a change made between two calls
 * shows up in the next result. The first group of tests changes objects by hand and compares the
 * names. The second adds the options panel, the battle's sources and a counting backend, and tells
 * a cue that is reported from one that is really played.
 */
#include "client/audio/sound_cues.h"

#include <gtest/gtest.h>

#include "app/data/data.h"
#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/render/particle_effect.h"
#include "engine/ui/ui.h"
#include "game/soldiers/solider_status.h"
#include "game/structures/castle_status.h"

namespace {

using inkfront::client::SoundCues;

class Cues : public ::testing::Test {
  protected:
    std::vector<std::string_view> Frame() {
        _engine.Tick();
        _cues.Update(_engine);
        return _cues.lastCues();
    }
    HC::CastleStatus* Castle(const std::string& templ) {
        auto* object =
            _engine.Instantiate(*_engine.resources().Load("Prefabs/Structures/" + templ));
        auto* status = object->GetComponent<HC::CastleStatus>();
        // Init is given the army type the prefab already carries, so the template alone decides
        // whose castle it is.
        status->Init(status->armyType(), true);
        return status;
    }

    // Declared before _cues, so it is built first and destroyed last.
    engine::Engine _engine{engine::EngineOptions{}};
    SoundCues _cues;
};

using Clips = std::vector<std::string_view>;

TEST_F(Cues, APlacedSoldierOfThePlayerSoundsOnce) {
    EXPECT_EQ(Frame(), Clips{});
    auto* soldier = _engine.CreateObject("Soldier");
    soldier->AddComponent<HC::InfantrySoliderStatus>();
    EXPECT_EQ(Frame(), Clips{"Placement"});
    EXPECT_EQ(Frame(), Clips{});
    soldier->SetActive(false);  // freed: no sound
    EXPECT_EQ(Frame(), Clips{});
}

TEST_F(Cues, HitsAndExplosionsSoundWhenTheyStart) {
    auto* hit = _engine.CreateObject("Hit")->AddComponent<engine::ParticleEffect>();
    hit->kind("Hit");
    hit->duration(0.3f);
    auto* boom = _engine.CreateObject("Boom")->AddComponent<engine::ParticleEffect>();
    boom->kind("Explosion");
    // Stopped before any frame has run, so only the hit is heard in the first one.
    boom->Stop();
    EXPECT_EQ(Frame(), Clips{"Blow"});
    EXPECT_EQ(Frame(), Clips{});
    // Starting an effect again counts as a new start, even for the hit that has sounded before.
    // The explosion is started first here, yet "Blow" is expected first: the list does not follow
    // the order of the Play calls.
    boom->Play();
    hit->Play();
    EXPECT_EQ(Frame(), (Clips{"Blow", "CanonShot"}));
}

TEST_F(Cues, AFallenEnemyCastleSoundsAndTheWinTuneFollows) {
    auto* castle = Castle("EnemyCastle");
    EXPECT_EQ(Frame(), Clips{});
    castle->hp(-1e6f);
    EXPECT_EQ(Frame(), Clips{"CastleFall"});
    Clips later;
    // The fall has already been reported, so these frames must hold the tune exactly once and no
    // second "CastleFall". The 2 extra frames leave room past the delay.
    for (int i = 0; i < SoundCues::kOutcomeDelayFrames + 2; ++i)
        for (auto c : Frame()) later.push_back(c);
    EXPECT_EQ(later, Clips{"Win"});
}

TEST_F(Cues, AFallenPlayerCastleEndsWithTheLoseTune) {
    auto* castle = Castle("OwnCastle");
    Frame();
    castle->hp(-1e6f);
    Clips all;
    // Here the loop includes the frame of the fall itself, so both cues gather in one list, in
    // order.
    for (int i = 0; i < SoundCues::kOutcomeDelayFrames + 2; ++i)
        for (auto c : Frame()) all.push_back(c);
    EXPECT_EQ(all, (Clips{"CastleFall", "Lose"}));
}

// The battle scene's sources and the options panel, as the game ships them, over a backend
// that counts what reaches it (where the mixer sits in the client).
class CuesInTheGame : public Cues {
  protected:
    void Boot(bool soundOn) {
        // The setting is static and outlives a test, so each Boot sets it anew, before the panel
        // and the sources are made.
        HyperCasualTemplate::Data::IsSoundOn(soundOn);
        auto backend = std::make_unique<engine::NullAudioBackend>();
        // The raw pointer is taken before the move; afterwards the audio system owns the backend
        // and this is the only way left to read its counts.
        _backend = backend.get();
        _engine.GetSystem<engine::AudioSystem>().SetBackend(std::move(backend));
        _engine.application().SetUrlLauncher([](const std::vector<std::string>&) { return true; });
        _engine.Instantiate(*_engine.resources().Load("Prefabs/UI/Options"));
        _engine.Instantiate(*_engine.resources().Load("Prefabs/Audio/BattleSounds"));
        for (int i = 0; i < 3; ++i) Frame();  // the sources follow the panel from their 2nd frame
    }
    /// One soldier placed, with the frame in which it is seen.
    Clips Place() {
        // Waits out the spacing between placement cues, so an earlier soldier cannot hold this
        // one's cue back.
        for (int i = 0; i < SoundCues::kPlacementSpacingFrames; ++i) Frame();
        _engine.CreateObject("Soldier")->AddComponent<HC::InfantrySoliderStatus>();
        return Frame();
    }
    void ClickSoundSwitch() {
        engine::EventSystem::ClickByName(_engine, "OptionsButton");
        engine::EventSystem::ClickByName(_engine, "OptionsSoundToggle");
        engine::EventSystem::ClickByName(_engine, "OptionsCloseButton");
    }

    engine::NullAudioBackend* _backend = nullptr;
};

TEST_F(CuesInTheGame, SoundOffKeepsEveryCueFromTheMixerUntilTheMenuSwitchesItOn) {
    Boot(false);
    EXPECT_EQ(Place(), Clips{"Placement"});
    // The cue is reported all the same; being switched off shows only in what reaches the backend.
    EXPECT_EQ(_backend->playCount(), 0);

    ClickSoundSwitch();
    EXPECT_TRUE(HyperCasualTemplate::Data::IsSoundOn());
    EXPECT_EQ(Place(), Clips{"Placement"});
    EXPECT_EQ(_backend->PlayCount("Placement"), 1);
    // The total matters as well as the count by name: the cue from the silent time must not be
    // played late.
    EXPECT_EQ(_backend->playCount(), 1);
}

TEST_F(CuesInTheGame, SwitchingSoundOffInTheMenuSilencesTheNextCues) {
    Boot(true);
    Place();
    EXPECT_EQ(_backend->PlayCount("Placement"), 1);
    ClickSoundSwitch();
    EXPECT_FALSE(HyperCasualTemplate::Data::IsSoundOn());
    EXPECT_EQ(Place(), Clips{"Placement"});
    // Still the one play from before the switch.
    EXPECT_EQ(_backend->playCount(), 1);
}

}  // namespace
