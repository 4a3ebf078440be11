/*
 * Keeps a source's own idea of playing, `_playing`, in step with the voice that the backend holds
 * for it. Play, Stop and the mute setter change both together, while isPlaying combines them.
 * Awake registers the source with the AudioSystem, which can then stop it when the backend
 * changes, and OnDestroy takes it out again.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/settings.h"

namespace engine {

INKFRONT_REGISTER_COMPONENT(AudioSource);

// The clip is set before mute, since unmuting a silently playing loop starts the current clip at
// once.
void AudioSource::Configure(Settings& settings) {
    clip(settings.String("clip", _clip));
    mute(settings.Bool("mute", _mute));
    volume(settings.Float("volume", _volume));
    loop(settings.Bool("loop", _loop));
    playOnAwake(settings.Bool("playOnAwake", _playOnAwake));
}

// Looked up on every call, so a source follows a SetBackend without holding a stale reference.
AudioBackend& AudioSource::Backend() const {
    return engine().GetSystem<AudioSystem>().backend();
}

void AudioSource::Play() {
    // One flag covers both causes: after a warning about a missing clip, a later Play while
    // disabled is silent.
    if (!isActiveAndEnabled() || _clip.empty()) {
        if (!_warned)
            Log::Warning("AudioSource on \"" + gameObject()->name() + "\": " +
                         (_clip.empty() ? "no clip to play" : "cannot play while disabled"));
        _warned = true;
        return;
    }
    _playing = !_mute || _loop;
    if (_mute)
        Backend().Stop(*this);
    else
        Backend().Play(_clip, *this);
}

void AudioSource::Stop() {
    _playing = false;
    Backend().Stop(*this);
}

bool AudioSource::isPlaying() const {
    // A one-shot that ran out leaves `_playing` true, so the backend has the last word unless the
    // source is muted.
    return _playing && (_mute || Backend().IsPlaying(*this));
}

void AudioSource::mute(bool value) {
    if (value == _mute) return;
    _mute = value;
    if (_mute) {
        Backend().Stop(*this);
        // Clearing the flag keeps a later unmute from restarting a one-shot; a loop keeps it and
        // starts again from the beginning.
        if (!_loop) _playing = false;
    } else if (_playing) {
        Backend().Play(_clip, *this);
    }
}

void AudioSource::volume(float value) {
    _volume = std::clamp(value, 0.0f, 1.0f);
    if (_playing && !_mute) Backend().SetVolume(*this, _volume);
}

void AudioSource::Awake() {
    engine().GetSystem<AudioSystem>().Register(this);
    _registered = true;
}

void AudioSource::OnEnable() {
    if (_playOnAwake && !_clip.empty()) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    if (!_registered) return;
    // The system is looked up without being required, as it may be absent by now. The voice stops
    // before the source is forgotten.
    if (auto* system = engine().FindSystem<AudioSystem>()) {
        system->backend().Stop(*this);
        system->Unregister(this);
    }
    _registered = false;
    _playing = false;
}

}  // namespace engine
