/*
 * Set shares a small cell with a callback registered on the object's DisposeOnDestroy holder; once
 * that callback nulls the cell, get() returns null.
 */
#include "engine/reactive/watched_object.h"

#include "engine/reactive/dispose_on_destroy.h"

namespace engine {

WatchedObject& WatchedObject::operator=(WatchedObject&& other) noexcept {
    if (this != &other) {
        Set(nullptr);
        _cell = std::move(other._cell);
    }
    return *this;
}

void WatchedObject::Set(SceneObject* object) {
    // Clearing goes on when a cell remains whose object is already null, so the stale cell is
    // released.
    if (get() == object && (object || !_cell)) return;
    if (_cell && _cell->holder) _cell->holder->Unwatch(_cell->handle);
    _cell.reset();
    if (!object) return;
    _cell = std::make_shared<Cell>();
    _cell->object = object;
    DisposeOnDestroy& holder = DisposeOnDestroy::Of(object);
    _cell->holder = &holder;
    std::weak_ptr<Cell> weak = _cell;
    _cell->handle = holder.Watch([weak] {
        if (auto c = weak.lock()) {
            c->object = nullptr;
            c->holder = nullptr;
        }
    });
}

}  // namespace engine
