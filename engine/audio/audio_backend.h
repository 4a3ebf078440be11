/// Where AudioSources make sound: an interface that the client implements over its mixer, and
/// the null backend that headless runs and tests use.
///
/// A backend keeps at most one voice per source: Play replaces the source's voice. Every call
/// comes from the main thread. Sources are identified by address and stay valid until the
/// backend is told to Stop them (a source stops its voice before it goes).
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace engine {

class AudioSource;

/// The sound output; implemented by the client's mixer and by NullAudioBackend.
class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    /// Starts `clip` for `source` (its volume and loop flag are read now), replacing any voice
    /// the source has.
    virtual void Play(const std::string& clip, const AudioSource& source) = 0;
    /// Stops the source's voice, if it has one.
    virtual void Stop(const AudioSource& source) = 0;
    /// The source's volume changed while its voice plays.
    virtual void SetVolume(const AudioSource& source, float volume) = 0;
    /// True while the source's voice sounds (a one-shot clip ends by itself).
    virtual bool IsPlaying(const AudioSource& source) const = 0;
};

/// Makes no sound; counts what it was asked to do. It knows no clip lengths, so a voice lasts
/// until it is stopped or replaced.
class NullAudioBackend : public AudioBackend {
  public:
    /// Counts the play and remembers the voice.
    void Play(const std::string& clip, const AudioSource& source) override;
    /// Forgets the voice (counted when there was one).
    void Stop(const AudioSource& source) override;
    /// Nothing to adjust.
    void SetVolume(const AudioSource& source, float volume) override;
    /// True from Play until Stop.
    bool IsPlaying(const AudioSource& source) const override;

    /// Plays asked for so far, of every clip.
    int playCount() const { return _plays; }
    /// Plays asked for so far of one clip.
    int PlayCount(std::string_view clip) const;
    /// Stops of a sounding voice so far.
    int stopCount() const { return _stops; }
    /// Voices sounding now.
    int voiceCount() const { return static_cast<int>(_voices.size()); }

  private:
    int _plays = 0;
    int _stops = 0;
    std::map<std::string, int, std::less<>> _playsByClip;
    std::set<const AudioSource*> _voices;
};

}  // namespace engine
