/*
 * Expands pointer gestures into one queued sample per frame, which Next then pops in order. New
 * steps build on the last queued state, so gestures chain before being played.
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
        // With 4 frames t runs 0.25, 0.5, 0.75, 1; the press already covers the start.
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
    if (!_steps.empty()) {
        _current = _steps.front();
        _steps.pop_front();
    }
    return _current;
}

}  // namespace engine
