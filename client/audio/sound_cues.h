/// The battle's sounds, taken from what the scene shows: a soldier placed, a blow landing, a
/// cannon shot bursting, a castle falling and, after it, the win or lose tune. Each plays on the
/// scene's audio source of that clip (Prefabs/Audio/BattleSounds), whose ToggleSound mutes it
/// while the player's sound switch is off; a clip with no source in the scene stays silent.
#pragma once

#include <map>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
class ParticleEffect;
class Component;
}  // namespace engine

namespace inkfront::client {

/// Watches the scene once per logic frame.
class SoundCues {
  public:
    /// Frames between a castle's fall and the tune of the outcome.
    static constexpr int kOutcomeDelayFrames = 45;
    /// Placements sound at most once in this many frames (a stroke places many soldiers).
    static constexpr int kPlacementSpacingFrames = 4;

    /// Call after each logic frame.
    void Update(engine::Engine& engine);

    /// What the last Update asked to play, in order (also with no source or sound off).
    const std::vector<std::string_view>& lastCues() const { return _lastCues; }

  private:
    void Cue(engine::Engine& engine, std::string_view clip);

    int _sceneLoad = -1;
    int _ownSoldiers = 0;
    int _lastPlacementFrame = -1000;
    std::map<const engine::ParticleEffect*, float> _effectTimes;  // time last seen, -1 idle
    std::map<const engine::Component*, float> _castleHp;
    int _outcomeFrame = -1;
    bool _won = false;
    std::vector<std::string_view> _lastCues;
};

}  // namespace inkfront::client
