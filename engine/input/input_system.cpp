/*
 * Keeps the pointer samples of two successive frames and derives presses, releases and touches by
 * comparing them. SampleInput must run once per frame before any query. The free functions in
 * Input forward to the current engine's system.
 */
#include "engine/input/input_system.h"

#include "engine/core/errors.h"

namespace engine {

// The old sample is saved first; otherwise the two would be equal and no press or release would
// show.
void InputSystem::SampleInput() {
    _before = _now;
    if (_backend) _now = _backend->Next();
    if (_recorder) _recorder->Capture(_now);
}

PointerRecording InputSystem::StopRecording() {
    if (!_recorder) return {};
    PointerRecording r = _recorder->recording();
    _recorder.reset();
    return r;
}

Touch InputSystem::GetTouch(int index) const {
    if (index < 0 || index >= touchCount())
        throw GameError("GetTouch(" + std::to_string(index) + "): there are " +
                        std::to_string(touchCount()) + " touches");
    Touch t;
    t.position = _now.position;
    // The press frame reports no movement, since the pointer travelled there while still up.
    t.deltaPosition = GetMouseButtonDown(0) ? Vector2{} : pointerDelta();
    if (GetMouseButtonDown(0))
        t.phase = TouchPhase::Began;
    else if (GetMouseButtonUp(0))
        t.phase = TouchPhase::Ended;
    else if (t.deltaPosition == Vector2{})
        t.phase = TouchPhase::Stationary;
    else
        t.phase = TouchPhase::Moved;
    return t;
}

namespace Input {
namespace {
InputSystem& System() {
    return Engine::Current().GetSystem<InputSystem>();
}
}  // namespace
bool GetMouseButtonDown(int button) {
    return System().GetMouseButtonDown(button);
}
bool GetMouseButton(int button) {
    return System().GetMouseButton(button);
}
bool GetMouseButtonUp(int button) {
    return System().GetMouseButtonUp(button);
}
Vector3 mousePosition() {
    return System().mousePosition();
}
int touchCount() {
    return System().touchCount();
}
Touch GetTouch(int index) {
    return System().GetTouch(index);
}
}  // namespace Input

}  // namespace engine
