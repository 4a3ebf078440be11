/// AudioSource: plays a named clip through the engine's AudioBackend.
///
/// Mute means that nothing reaches the backend: playing a muted source asks the backend for
/// nothing; muting a sounding source stops its voice. A muted looping source still counts as
/// playing (silently) and sounds again when unmuted; a muted one-shot is over at once.
/// Disabling the source or deactivating its object stops it.
#pragma once

#include <string>

#include "engine/core/object.h"

namespace engine {

class AudioBackend;

/// A source of one clip on its object.
class AudioSource : public Component {
    INKFRONT_COMPONENT(AudioSource)

    /// Settings: "clip" (a name the backend knows), "mute", "volume" (0..1), "loop",
    /// "playOnAwake".
    void Configure(Settings& settings) override;

    /// Starts the clip from the beginning (also when playing). Ignored, with one warning per
    /// source, while the source is disabled or its object inactive, or when it has no clip.
    void Play();
    /// Stops the clip.
    void Stop();
    /// True from Play until Stop, while the backend still sounds the clip (or, muted, while a
    /// looping clip plays silently).
    bool isPlaying() const;

    /// The clip's name.
    const std::string& clip() const { return _clip; }
    void clip(std::string value) { _clip = std::move(value); }
    /// See the header comment.
    bool mute() const { return _mute; }
    void mute(bool value);
    /// Loudness 0..1 (clamped); applies at once to a sounding voice.
    float volume() const { return _volume; }
    void volume(float value);
    /// Repeats until stopped; read when Play starts the clip.
    bool loop() const { return _loop; }
    void loop(bool value) { _loop = value; }
    /// Plays whenever the component becomes enabled on an active object.
    bool playOnAwake() const { return _playOnAwake; }
    void playOnAwake(bool value) { _playOnAwake = value; }

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    AudioBackend& Backend() const;

    std::string _clip;
    bool _mute = false;
    float _volume = 1;
    bool _loop = false;
    bool _playOnAwake = true;
    bool _playing = false;  // started, not stopped (for a muted source: a silent loop)
    bool _registered = false;
    bool _warned = false;
};

}  // namespace engine
