/// The pointer events of the UI: what a handler is told, and the handler interfaces a component
/// implements to receive them. The event system calls every active, enabled component of the
/// receiving object that implements the interface, on the main thread, in the input step.
#pragma once

#include "engine/core/object.h"
#include "engine/math/math.h"

namespace engine {

/// The primary pointer as the UI sees it during one event. Objects are valid during the call.
struct PointerEventData {
    /// Screen pixels, origin bottom left.
    Vector2 position{};
    /// Movement since the previous frame.
    Vector2 delta{};
    /// Where the pointer went down.
    Vector2 pressPosition{};
    /// The object under the pointer that the last enter was sent for (the hit itself).
    SceneObject* pointerEnter = nullptr;
    /// The object that took the press (its down handler, else its click handler).
    SceneObject* pointerPress = nullptr;
    /// The object hit when the pointer went down, handler or not.
    SceneObject* rawPointerPress = nullptr;
    /// The object that receives drags of this press.
    SceneObject* pointerDrag = nullptr;
    /// The topmost raycast target under the pointer now.
    SceneObject* pointerCurrentRaycast = nullptr;
    /// True from the press until the release, when a click may follow.
    bool eligibleForClick = false;
};

/// The pointer entered the object or one of its children.
class IPointerEnterHandler {
  public:
    /// Implemented by components.
    virtual ~IPointerEnterHandler() = default;
    /// See the interface.
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

/// The pointer left the object and all its children (also when it is released).
class IPointerExitHandler {
  public:
    /// Implemented by components.
    virtual ~IPointerExitHandler() = default;
    /// See the interface.
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

/// The pointer went down over the object (the nearest handler up from the hit gets it).
class IPointerDownHandler {
  public:
    /// Implemented by components.
    virtual ~IPointerDownHandler() = default;
    /// See the interface.
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

/// The pointer that went down on the object was released (anywhere).
class IPointerUpHandler {
  public:
    /// Implemented by components.
    virtual ~IPointerUpHandler() = default;
    /// See the interface.
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

/// The pointer went down and was released over the same object.
class IPointerClickHandler {
  public:
    /// Implemented by components.
    virtual ~IPointerClickHandler() = default;
    /// See the interface.
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

/// The pointer moved while pressed on the object.
class IDragHandler {
  public:
    /// Implemented by components.
    virtual ~IDragHandler() = default;
    /// See the interface.
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
