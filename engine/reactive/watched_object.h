/// A pointer to a scene object that turns null when the object is destroyed, for those that
/// must remember an object across frames (the pointer's hovered and pressed UI elements).
#pragma once

#include <memory>

#include "engine/core/object.h"
#include "engine/reactive/event.h"

namespace engine {

class DisposeOnDestroy;

/// Move-only. Null from the end of the frame in which the object was destroyed (check
/// destroyed() on it for a Destroy earlier in the same frame). Main thread only.
class WatchedObject {
  public:
    /// Watches nothing.
    WatchedObject() = default;
    /// Watches `object`.
    explicit WatchedObject(SceneObject* object) { Set(object); }
    /// Stops watching.
    ~WatchedObject() { Set(nullptr); }
    /// Takes over `other`'s watch.
    WatchedObject(WatchedObject&& other) noexcept : _cell(std::move(other._cell)) {}
    /// Stops this watch, then takes over `other`'s.
    WatchedObject& operator=(WatchedObject&& other) noexcept;
    /// Not copyable: one watch per handle.
    WatchedObject(const WatchedObject&) = delete;
    WatchedObject& operator=(const WatchedObject&) = delete;

    /// Watches `object` (null stops watching).
    void Set(SceneObject* object);
    /// The object, or null once it was destroyed.
    SceneObject* get() const { return _cell ? _cell->object : nullptr; }

  private:
    struct Cell {
        SceneObject* object = nullptr;
        DisposeOnDestroy* holder = nullptr;
        ListenerHandle handle;
    };
    std::shared_ptr<Cell> _cell;
};

}  // namespace engine
