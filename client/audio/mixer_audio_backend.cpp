/*
 * Builds the sound bank once at start-up, in the format the device opened with, and then plays
 * clips from it by name on mixer channels. Open starts SDL audio and the mixer before BuildBank
 * fills _clips; Play finds a clip there and notes its channel in _voices under the source's
 * address. Stop, SetVolume and IsPlaying work through that note, with Sounding confirming that the
 * channel still carries the same chunk.
 */
#include "client/audio/mixer_audio_backend.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "client/audio/sound_synth.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"

namespace inkfront::client {

namespace {

constexpr int kRequestedRate = 44100;
constexpr int kRequestedChannels = 2;
constexpr int kChunkSamples = 1024;
// Channels for sources and cues together; a battle rarely sounds more at once.
constexpr int kMixChannels = 24;

// Rounds to the nearest mixer step: 0.7 gives 89.6 + 0.5, cut to 90 of 128. The clamp also matters
// because Mix_Volume takes a negative value as a query and changes nothing.
int ToMixVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}

}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::Log::Warning(std::string("no audio, the game runs silent: ") + SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(kRequestedRate, AUDIO_S16SYS, kRequestedChannels, kChunkSamples) != 0) {
        engine::Log::Warning(std::string("no audio device, the game runs silent: ") +
                             Mix_GetError());
        // No backend exists yet whose destructor would balance the SDL_InitSubSystem above.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int rate = 0, channels = 0;
    Uint16 format = 0;
    // The device may not have opened exactly as requested, so the bank is built from what the
    // mixer reports.
    Mix_QuerySpec(&rate, &format, &channels);
    Mix_AllocateChannels(kMixChannels);
    std::unique_ptr<MixerAudioBackend> backend(new MixerAudioBackend());
    backend->BuildBank(rate, format, channels);
    return backend;
}

MixerAudioBackend::~MixerAudioBackend() {
    // Playback has to end before the chunks are freed, and the chunks go before the mixer closes.
    // Freeing a quick-loaded chunk leaves its samples alone; the vector in Clip owns those.
    Mix_HaltChannel(-1);
    for (auto& [name, clip] : _clips) Mix_FreeChunk(clip.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudioBackend::BuildBank(int rate, Uint16 format, int channels) {
    for (SoundCue cue : kAllSoundCues) {
        std::vector<float> mono = Synthesize(cue, rate);
        SDL_AudioCVT cvt;
        // Both rates are the same because Synthesize already rendered at the device's rate; only
        // sample format and channel count can change.
        if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, 1, rate, format, static_cast<Uint8>(channels),
                              rate) < 0) {
            engine::Log::Warning(std::string("cannot convert sounds to the device format: ") +
                                 SDL_GetError());
            return;
        }
        Clip clip;
        const int bytes = static_cast<int>(mono.size() * sizeof(float));
        // SDL converts in place and may need more room on the way than the input or the result
        // takes, hence len_mult.
        clip.samples.resize(static_cast<size_t>(bytes) * std::max(1, cvt.len_mult));
        std::memcpy(clip.samples.data(), mono.data(), bytes);
        cvt.buf = clip.samples.data();
        cvt.len = bytes;
        // A failed conversion costs only this cue, which Find later reports as missing.
        if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) continue;
        clip.samples.resize(cvt.needed ? cvt.len_cvt : bytes);
        clip.chunk =
            Mix_QuickLoad_RAW(clip.samples.data(), static_cast<Uint32>(clip.samples.size()));
        // Moving the vector keeps its heap buffer, so the chunk's pointer into it stays valid
        // inside the map.
        if (clip.chunk) _clips.emplace(std::string(ClipName(cue)), std::move(clip));
    }
}

Mix_Chunk* MixerAudioBackend::Find(std::string_view clip) const {
    auto it = _clips.find(clip);
    if (it != _clips.end()) return it->second.chunk;
    // The insertion succeeds only the first time, so a missing name is logged once however often
    // it is asked for.
    if (_warned.emplace(clip).second)
        engine::Log::Warning("no sound for the clip \"" + std::string(clip) + "\"");
    return nullptr;
}

bool MixerAudioBackend::HasClip(std::string_view clip) const {
    return _clips.count(clip) != 0;
}

// A finished voice stays in _voices and its channel may since have been given to another sound, so
// the number alone proves nothing.
bool MixerAudioBackend::Sounding(const Voice& voice) const {
    return voice.channel >= 0 && Mix_Playing(voice.channel) &&
           Mix_GetChunk(voice.channel) == voice.chunk;
}

void MixerAudioBackend::Play(const std::string& clip, const engine::AudioSource& source) {
    // Runs before the lookup, so asking for an unknown clip still silences what the source was
    // playing.
    Stop(source);
    Mix_Chunk* chunk = Find(clip);
    if (!chunk) return;
    // Takes a free channel; when all are busy the result is -1 and the new sound is dropped.
    int channel = Mix_PlayChannel(-1, chunk, source.loop() ? -1 : 0);
    if (channel < 0) return;
    Mix_Volume(channel, ToMixVolume(source.volume()));
    // Must come before the new voice is stored, or it would erase that one too.
    ReleaseChannel(channel);
    _voices[&source] = Voice{channel, chunk};
}

void MixerAudioBackend::Stop(const engine::AudioSource& source) {
    auto it = _voices.find(&source);
    if (it == _voices.end()) return;
    // Halting without this check could cut off another source's sound on a reused channel.
    if (Sounding(it->second)) Mix_HaltChannel(it->second.channel);
    _voices.erase(it);
}

void MixerAudioBackend::SetVolume(const engine::AudioSource& source, float volume) {
    auto it = _voices.find(&source);
    if (it != _voices.end() && Sounding(it->second))
        Mix_Volume(it->second.channel, ToMixVolume(volume));
}

bool MixerAudioBackend::IsPlaying(const engine::AudioSource& source) const {
    auto it = _voices.find(&source);
    return it != _voices.end() && Sounding(it->second);
}

void MixerAudioBackend::ReleaseChannel(int channel) {
    // The mixer reused a channel whose earlier voice ended; that voice is over.
    std::erase_if(_voices,
                  [channel](const auto& entry) { return entry.second.channel == channel; });
}

}  // namespace inkfront::client
