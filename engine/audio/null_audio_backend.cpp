/*
 * Stands in for a mixer by bookkeeping alone: a set of source addresses is the list of voices,
 * next to running counters.
 */
#include "engine/audio/audio_backend.h"

namespace engine {

void NullAudioBackend::Play(const std::string& clip, const AudioSource& source) {
    ++_plays;
    ++_playsByClip[clip];
    _voices.insert(&source);
}

// A second Stop in a row finds no voice and leaves the count alone.
void NullAudioBackend::Stop(const AudioSource& source) {
    if (_voices.erase(&source) > 0) ++_stops;
}

void NullAudioBackend::SetVolume(const AudioSource&, float) {}

bool NullAudioBackend::IsPlaying(const AudioSource& source) const {
    return _voices.count(&source) > 0;
}

int NullAudioBackend::PlayCount(std::string_view clip) const {
    auto it = _playsByClip.find(clip);
    return it == _playsByClip.end() ? 0 : it->second;
}

}  // namespace engine
