/// ParticleEffect: a short visual effect (hit, death, explosion) that the client draws from its
/// kind, colour, size and the time since it started. The game's effect pools show an effect by
/// activating its object and hide it by deactivating it; with playOnAwake (the default) each
/// activation starts the effect from the beginning and each deactivation stops it.
#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/math/math.h"

namespace engine {

/// A timed effect the client draws; see the file comment.
class ParticleEffect : public Component {
    INKFRONT_COMPONENT(ParticleEffect)

    /// Settings: "kind" (a name the client knows, e.g. "Hit", "Death", "Explosion"), "color",
    /// "size" (world units), "duration" (seconds, > 0), "loop", "playOnAwake".
    void Configure(Settings& settings) override;

    /// Starts from the beginning (also when already playing).
    void Play();
    /// Stops; the client draws nothing more.
    void Stop();
    /// From Play until Stop, or until `duration` has passed for a non-looping effect.
    bool isPlaying() const { return _playing; }
    /// Scaled seconds since Play, within the current loop of a looping effect.
    float time() const { return _time; }
    /// time / duration, 0..1.
    float normalizedTime() const { return _time / _duration; }

    /// Length of one run in seconds. Throws GameError unless > 0.
    float duration() const { return _duration; }
    void duration(float value);
    /// Restarts after each run instead of stopping.
    bool loop() const { return _loop; }
    void loop(bool value) { _loop = value; }
    /// Plays whenever the component becomes enabled on an active object.
    bool playOnAwake() const { return _playOnAwake; }
    void playOnAwake(bool value) { _playOnAwake = value; }

    /// What the client draws.
    const std::string& kind() const { return _kind; }
    void kind(std::string value) { _kind = std::move(value); }
    /// Tint of the effect.
    Color color() const { return _color; }
    void color(Color value) { _color = value; }
    /// Extent of the effect in world units.
    float size() const { return _size; }
    void size(float value) { _size = value < 0 ? 0 : value; }

  protected:
    void OnEnable() override;
    void OnDisable() override;
    /// Advances by the scaled frame time (stands still at time scale 0).
    void Update() override;

  private:
    std::string _kind;
    Color _color = Color::white();
    float _size = 1;
    float _duration = 1;
    bool _loop = false;
    bool _playOnAwake = true;
    bool _playing = false;
    float _time = 0;
};

}  // namespace engine
