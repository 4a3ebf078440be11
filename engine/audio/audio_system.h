/// The audio module's hook on the engine: the backend every AudioSource plays through, and the
/// sources that exist, so that a backend change stops them cleanly.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/core/engine.h"

namespace engine {

/// Holds the backend of one engine and its audio sources.
class AudioSystem : public FrameSystem {
  public:
    /// Created by Engine::GetSystem, with a NullAudioBackend.
    explicit AudioSystem(Engine&);

    /// The backend in use; valid until SetBackend.
    AudioBackend& backend() { return *_backend; }
    /// Replaces the backend (the client's mixer at start-up). Every source stops on the old
    /// backend first; none restarts by itself. A null backend is refused (std::invalid_argument).
    void SetBackend(std::unique_ptr<AudioBackend> backend);

    /// Called by AudioSource (Awake / OnDestroy); the pointer must stay valid until Unregister.
    void Register(AudioSource* source);
    /// Forgets a source (it must have stopped its voice).
    void Unregister(AudioSource* source);

  private:
    std::unique_ptr<AudioBackend> _backend;
    std::vector<AudioSource*> _sources;
};

}  // namespace engine
