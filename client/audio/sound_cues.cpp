/*
 * Turns differences between successive frames into sound cues. Update compares soldier count,
 * effect clocks and castle hit points with the values it stored on the previous call, then stores
 * the new ones. Recognized changes go to Cue, which logs the name and starts a matching source in
 * the scene.
 */
#include "client/audio/sound_cues.h"

#include "client/audio/sound_synth.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/render/particle_effect.h"
#include "game/soldiers/actor_status.h"
#include "game/soldiers/solider_status.h"

namespace inkfront::client {

namespace {

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

}  // namespace

void SoundCues::Cue(engine::Engine& engine, std::string_view clip) {
    // Only the view is stored, so the text must outlive the list; Update passes the literals from
    // ClipName.
    _lastCues.push_back(clip);
    // The scene's source of the clip sounds it; its ToggleSound keeps it muted while sound is off.
    for (auto* source : engine.FindObjectsOfType<engine::AudioSource>()) {
        if (source->clip() != clip) continue;
        source->Play();
        return;
    }
}

void SoundCues::Update(engine::Engine& engine) {
    _lastCues.clear();
    if (engine.sceneLoadCount() != _sceneLoad) {
        // A new scene: nothing of the old one may be compared with (its objects are gone).
        _sceneLoad = engine.sceneLoadCount();
        _effectTimes.clear();
        _castleHp.clear();
        // Marks the count as unknown, so soldiers already present when a scene starts make no
        // placement sound.
        _ownSoldiers = -1;
        _outcomeFrame = -1;
    }
    const int frame = engine.frameCount();

    int own = 0;
    for (auto* s : engine.FindObjectsOfType<HC::SoliderStatus>())
        if (s->armyType() == HC::ArmyType::Own) ++own;
    // With growth at frames 100, 102 and 104, only 100 and 104 sound. The count is updated
    // regardless, so the skipped one is not made up for later.
    if (_ownSoldiers >= 0 && own > _ownSoldiers &&
        frame - _lastPlacementFrame >= kPlacementSpacingFrames) {
        Cue(engine, ClipName(SoundCue::Placement));
        _lastPlacementFrame = frame;
    }
    _ownSoldiers = own;

    bool blow = false, boom = false;
    for (auto* effect : engine.FindObjectsOfType<engine::ParticleEffect>()) {
        float now = effect->isPlaying() ? effect->time() : -1.0f;
        auto [it, fresh] = _effectTimes.try_emplace(effect, -1.0f);
        // Either the effect was idle before, or its clock ran backwards, as from 0.30 to 0.02,
        // which means it was restarted.
        bool started = now >= 0 && (it->second < 0 || now < it->second);
        it->second = now;
        // An effect first seen with more than one frame on its clock began earlier, so its start
        // is not announced late.
        if (!started || (fresh && now > engine.deltaTime())) continue;
        if (Contains(effect->kind(), "Hit")) blow = true;
        if (Contains(effect->kind(), "Explosion")) boom = true;
    }
    // The flags merge all hits of one frame into a single cue.
    if (blow) Cue(engine, ClipName(SoundCue::Blow));
    if (boom) Cue(engine, ClipName(SoundCue::CanonShot));

    for (auto* status : engine.FindObjectsOfType<HC::ActorStatus>()) {
        if (status->actorType() != HC::ActorType::Castle) continue;
        float hp = status->hp();
        auto [it, fresh] = _castleHp.try_emplace(status, hp);
        // Needs a drop from above zero, so a castle first seen at zero stays quiet. Once an
        // outcome is set, later falls in the same scene are ignored.
        if (!fresh && it->second > 0 && hp <= 0 && _outcomeFrame < 0) {
            Cue(engine, ClipName(SoundCue::CastleFall));
            _outcomeFrame = frame + kOutcomeDelayFrames;
            _won = status->armyType() == HC::ArmyType::Enemy;
        }
        it->second = hp;
    }
    // Equality makes the tune play once: a fall at frame 200 sounds it at 245. The value stays set
    // until the next scene.
    if (_outcomeFrame >= 0 && frame == _outcomeFrame)
        Cue(engine, ClipName(_won ? SoundCue::Win : SoundCue::Lose));
}

}  // namespace inkfront::client
