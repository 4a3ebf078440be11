/// The engine's AudioBackend over SDL_mixer, with the game's effects made in code at start-up.
#pragma once

#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace inkfront::client {

/// Plays clips by name on SDL_mixer channels, one channel per audio source. Main thread only.
class MixerAudioBackend : public engine::AudioBackend {
  public:
    /// Opens the default audio device and builds the sound bank. Returns null, with a warning
    /// in the log, when there is no device or the mixer cannot start: the game then runs silent.
    static std::unique_ptr<MixerAudioBackend> Open();
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    void Play(const std::string& clip, const engine::AudioSource& source) override;
    void Stop(const engine::AudioSource& source) override;
    void SetVolume(const engine::AudioSource& source, float volume) override;
    bool IsPlaying(const engine::AudioSource& source) const override;

    /// True when the bank holds the clip.
    bool HasClip(std::string_view clip) const;

  private:
    struct Clip {
        std::vector<Uint8> samples;  // in the device's format; the chunk points into it
        Mix_Chunk* chunk = nullptr;
    };
    struct Voice {
        int channel = -1;
        Mix_Chunk* chunk = nullptr;
    };

    MixerAudioBackend() = default;
    void BuildBank(int rate, Uint16 format, int channels);
    Mix_Chunk* Find(std::string_view clip) const;
    bool Sounding(const Voice& voice) const;
    void ReleaseChannel(int channel);

    std::map<std::string, Clip, std::less<>> _clips;
    std::map<const engine::AudioSource*, Voice> _voices;
    mutable std::set<std::string, std::less<>> _warned;
};

}  // namespace inkfront::client
