/*
 * Runs the clock of an effect that the client draws. Play and Stop both reset the time; Update
 * adds frame time while playing, then wraps or stops on reaching the duration. Disabling the
 * component also stops it.
 */
#include "engine/render/particle_effect.h"

#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/errors.h"
#include "engine/core/registry.h"
#include "engine/core/settings.h"

namespace engine {

INKFRONT_REGISTER_COMPONENT(ParticleEffect);

void ParticleEffect::Configure(Settings& settings) {
    kind(settings.String("kind", _kind));
    color(settings.ColorValue("color", _color));
    size(settings.Float("size", _size, kNonNegativeFloat));
    float d = settings.Float("duration", _duration);
    // The negated test also catches NaN, for which d > 0 is false; normalizedTime() divides by
    // this value.
    if (!(d > 0)) settings.Fail("duration", "expected a duration > 0 seconds");
    _duration = d;
    loop(settings.Bool("loop", _loop));
    playOnAwake(settings.Bool("playOnAwake", _playOnAwake));
}

void ParticleEffect::duration(float value) {
    if (!(value > 0))
        throw GameError("effect duration must be > 0 seconds, got " + std::to_string(value));
    _duration = value;
}

void ParticleEffect::Play() {
    _playing = true;
    _time = 0;
}

void ParticleEffect::Stop() {
    _playing = false;
    _time = 0;
}

void ParticleEffect::OnEnable() {
    if (_playOnAwake) Play();
}

void ParticleEffect::OnDisable() {
    Stop();
}

void ParticleEffect::Update() {
    if (!_playing) return;
    _time += engine().deltaTime();
    if (_time < _duration) return;
    if (_loop)
        _time = std::fmod(_time, _duration);
    else
        Stop();
}

}  // namespace engine
