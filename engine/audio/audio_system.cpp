/*
 * Owns the current backend and a list of plain, non-owning source pointers. Sources add and remove
 * themselves, and SetBackend walks the list to silence them.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>
#include <stdexcept>

#include "engine/audio/audio_source.h"

namespace engine {

AudioSystem::AudioSystem(Engine&) : _backend(std::make_unique<NullAudioBackend>()) {}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
    if (!backend) throw std::invalid_argument("AudioSystem needs a backend");
    // Must come before the swap: each Stop looks up the current backend, which still has to be the
    // one holding the voices.
    for (AudioSource* s : _sources) s->Stop();
    _backend = std::move(backend);
}

void AudioSystem::Register(AudioSource* source) {
    if (std::find(_sources.begin(), _sources.end(), source) == _sources.end())
        _sources.push_back(source);
}

void AudioSystem::Unregister(AudioSource* source) {
    std::erase(_sources, source);
}

}  // namespace engine
