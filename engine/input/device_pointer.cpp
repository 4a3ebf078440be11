#include "engine/input/device_pointer.h"

namespace engine {

void DevicePointer::Push(PointerSample sample) {
    PointerSample last = _changes.empty() ? _current : _changes.back();
    if (last.down == sample.down) {
        // Not a change of the button: only the position moves.
        Motion(sample.position);
        return;
    }
    if (static_cast<int>(_changes.size()) >= kMaxQueuedChanges) {
        // A press and a release cancel out; dropping the oldest pair keeps the order right.
        _changes.pop_front();
        _changes.pop_front();
    }
    _changes.push_back(sample);
}

void DevicePointer::ButtonDown(Vector2 position) {
    Push({true, position});
}

void DevicePointer::ButtonUp(Vector2 position) {
    Push({false, position});
}

void DevicePointer::Motion(Vector2 position) {
    if (_changes.empty())
        _current.position = position;
    else
        _changes.back().position = position;
}

void DevicePointer::Cancel() {
    PointerSample last = _changes.empty() ? _current : _changes.back();
    if (last.down) Push({false, last.position});
}

PointerSample DevicePointer::Next() {
    if (!_changes.empty()) {
        _current = _changes.front();
        _changes.pop_front();
    }
    return _current;
}

}  // namespace engine
