/// The pointer event system of the UI: in the input step of each frame, right after the pointer
/// is sampled, it finds the topmost UI element under the primary pointer and sends it enter,
/// down, up, exit, click and drag events through the handler interfaces of pointer_events.h.
///
/// The pointer behaves like a finger: it is over UI only while pressed. A press sends enter to
/// the hit object and each parent (child first, up to the root), then down to the nearest down
/// handler up from the hit; while held, moving onto other elements sends exit and enter for the
/// objects left and entered (up to the common parent), and drag to the drag handler of the
/// press; the release sends up to the object that took the press, click to it when the release
/// is over the same click handler, then exit to every entered object.
///
/// "Topmost": only graphics that are raycast targets count (active, enabled, raycastTarget, not
/// under a group with blocksRaycasts off); a canvas with a higher sortingOrder is on top, then
/// the canvas enabled later; within a canvas a later sibling and a child lie above what was
/// drawn before them. Handler exceptions are logged and the next call goes on.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/engine.h"
#include "engine/reactive/watched_object.h"
#include "engine/ui/pointer_events.h"

namespace engine {

class Canvas;
class InputSystem;

/// Obtained with engine.GetSystem<EventSystem>(); an enabled Canvas creates it. Main thread.
class EventSystem : public FrameSystem {
  public:
    /// Created by Engine::GetSystem; makes the input system first so that it samples first.
    explicit EventSystem(Engine& engine);

    /// The topmost raycast target's object at `screen` (pixels); null over no UI.
    SceneObject* Raycast(Vector2 screen) const;
    /// True when the pointer is pressed over a raycast target this frame (what the game asks
    /// before it treats a touch as a touch of the field). Up pointers are over no UI.
    bool IsPointerOverGameObject() const;
    /// The object under the pressed pointer this frame (null when up or over no UI).
    SceneObject* currentRaycast() const { return _hit.get(); }

    /// Clicks the active object named `name` as a tap at its centre would: enter, down, up,
    /// click, exit, at once. Throws GameError naming the object when none is active by that
    /// name, when it has no click handler, when its control is not interactable, or when
    /// something else lies on top of it at its centre (then that object is named).
    void ClickByName(std::string_view name);
    /// ClickByName on `engine`'s event system.
    static void ClickByName(Engine& engine, std::string_view name);
    /// The screen centre of the active object named `name` (for scripted pointers); throws
    /// GameError when there is none.
    Vector2 ScreenPointOf(std::string_view name) const;

    /// Canvases register while enabled (Canvas does this itself).
    void AddCanvas(Canvas* canvas);
    /// See AddCanvas.
    void RemoveCanvas(Canvas* canvas);

    /// Step 1 of the frame, after the input system: sends this frame's pointer events.
    void SampleInput() override;
    /// Forgets the pointer's objects of the scene that went.
    void SceneUnloaded() override;

  private:
    void Process();
    void UpdateHover(SceneObject* hit, PointerEventData& data);
    void ExitAll(PointerEventData& data);
    SceneObject* FindActive(std::string_view name, const char* what) const;

    Engine& _engine;
    InputSystem& _input;
    std::vector<Canvas*> _canvases;  // enable order
    mutable std::vector<Canvas*> _sorted;
    PointerEventData _data;
    WatchedObject _hit;
    WatchedObject _press, _rawPress, _drag;
    std::vector<WatchedObject> _hovered;  // hit first, then its parents
    int _processedFrame = -1;
};

}  // namespace engine
