/*
 * Splits clock time among nested phases, charging the open one before each switch, so Leave must
 * undo Enter in reverse order.
 */
#include "engine/core/frame_profile.h"

#include <chrono>

namespace engine {

int64_t FrameProfile::SteadyNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void FrameProfile::Charge(int64_t now) {
    // With no phase open the gap is dropped, but the mark still moves.
    if (_open != Phase::Count) _spent[static_cast<size_t>(_open)] += now - _mark;
    _mark = now;
}

FrameProfile::Phase FrameProfile::Enter(Phase phase) {
    Charge(_clock());
    const Phase previous = _open;
    _open = phase;
    return previous;
}

void FrameProfile::Leave(Phase previous) {
    Charge(_clock());
    _open = previous;
}

}  // namespace engine
