/*
 * Turns presses, moves and releases into one queued sample per frame, each starting from the state
 * the queue ends in, so calls chain.
 */
#include "engine/input/scripted_pointer.h"

namespace engine {

void ScriptedPointer::MoveTo(Vector2 position) {
    _steps.push_back({Last().down, position});
}

void ScriptedPointer::Release() {
    _steps.push_back({false, Last().position});
}

void ScriptedPointer::Hold(int frames) {
    PointerSample last = Last();
    for (int i = 0; i < frames; ++i) _steps.push_back(last);
}

void ScriptedPointer::Drag(Vector2 from, Vector2 to, int frames) {
    Press(from);
    for (int i = 1; i <= frames; ++i) {
        // With 4 frames t is 0.25, 0.5, 0.75, 1; with none only the press is queued.
        float t = static_cast<float>(i) / static_cast<float>(frames);
        _steps.push_back({true, from + (to - from) * t});
    }
}

void ScriptedPointer::Tap(Vector2 position, int heldFrames) {
    Press(position);
    Hold(heldFrames);
    Release();
}

PointerSample ScriptedPointer::Next() {
    if (_next < _steps.size()) {
        _current = _steps[_next++];
        // Once half the storage is spent, the steps still to come move to its front.
        if (2 * _next >= _steps.size()) {
            // Fewer steps move than were spent; a drained queue empties, so Last falls back to
            // _current.
            _steps.erase(_steps.begin(), _steps.begin() + static_cast<std::ptrdiff_t>(_next));
            _next = 0;
        }
    }
    return _current;
}

}  // namespace engine
