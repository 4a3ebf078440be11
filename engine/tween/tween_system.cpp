#include "engine/tween/tween_system.h"

#include "engine/tween/sequence_state.h"

namespace engine {

Sequence TweenSystem::CreateSequence() {
    auto state = std::make_shared<detail::SequenceState>();
    _sequences.push_back(state);
    return Sequence(state);
}

int TweenSystem::activeCount() const {
    int n = 0;
    for (const auto& s : _sequences) n += s->killed ? 0 : 1;
    return n;
}

void TweenSystem::LateWork(float deltaTime) {
    // Sequences made by a callback of this pass start moving in the next frame.
    for (size_t i = 0, n = _sequences.size(); i < n; ++i) {
        std::shared_ptr<detail::SequenceState> s = _sequences[i];
        if (s->killed || !s->playing) continue;
        try {
            s->Advance(deltaTime);
        } catch (...) {
            // A tween that cannot write its value would fail every frame: it ends here.
            Engine::LogCaughtException();
            s->killed = true;
        }
    }
    std::erase_if(_sequences, [](const auto& s) { return s->killed; });
}

}  // namespace engine
