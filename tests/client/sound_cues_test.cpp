#include "client/audio/sound_cues.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/render/particle_effect.h"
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
        status->Init(status->armyType(), true);
        return status;
    }

    engine::Engine _engine{engine::EngineOptions{}};
    SoundCues _cues{nullptr};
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
    boom->Stop();
    EXPECT_EQ(Frame(), Clips{"Blow"});
    EXPECT_EQ(Frame(), Clips{});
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
    for (int i = 0; i < SoundCues::kOutcomeDelayFrames + 2; ++i)
        for (auto c : Frame()) later.push_back(c);
    EXPECT_EQ(later, Clips{"Win"});
}

TEST_F(Cues, AFallenPlayerCastleEndsWithTheLoseTune) {
    auto* castle = Castle("OwnCastle");
    Frame();
    castle->hp(-1e6f);
    Clips all;
    for (int i = 0; i < SoundCues::kOutcomeDelayFrames + 2; ++i)
        for (auto c : Frame()) all.push_back(c);
    EXPECT_EQ(all, (Clips{"CastleFall", "Lose"}));
}

}  // namespace
