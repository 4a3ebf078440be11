// The UI's pointer event system.
//
// Index:
//   1. handlers: finding and calling the components that implement an interface
//   2. raycast: the topmost raycast target under a point
//   3. the frame: press, hold, release
//   4. clicks by name
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/core/errors.h"
#include "engine/input/input_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

namespace engine {

// --- 1. handlers -----------------------------------------------------------------------------

namespace {

SceneObject* ParentOf(const SceneObject* o) {
    const Transform* p = o->transform()->parent();
    return p ? p->gameObject() : nullptr;
}

// Execute asks this again just before each call, because an earlier handler may have disabled the
// component or destroyed its object.
bool Receives(const Component* c) {
    return c->isActiveAndEnabled() && !c->gameObject()->destroyed();
}

template <class I>
bool HasHandler(const SceneObject* o) {
    for (const auto& c : o->components())
        if (dynamic_cast<I*>(c.get()) && Receives(c.get())) return true;
    return false;
}

/// Calls `call` on every receiving component of `o` that implements I; false when none did.
template <class I, class F>
bool Execute(Engine& engine, SceneObject* o, F call) {
    if (!o) return false;
    // The handlers are gathered into a separate list, so the loop does not walk the object's own
    // component list while handlers run.
    std::vector<I*> handlers = o->GetComponents<I>();
    bool any = false;
    for (I* h : handlers) {
        // The interface pointer is cast across to Component to reach its enabled and active state.
        auto* c = dynamic_cast<Component*>(h);
        if (!c || !Receives(c)) continue;
        // Set before the call, so a handler that throws still counts as having taken the event and
        // the search for a down handler stops there.
        any = true;
        engine.Guard([&] { call(*h); });
    }
    return any;
}

/// The nearest object from `o` up that has a receiving handler of I.
template <class I>
SceneObject* GetEventHandler(SceneObject* o) {
    for (; o; o = ParentOf(o))
        if (HasHandler<I>(o)) return o;
    return nullptr;
}

// Fills out with the hit object first and the root last; a null hit leaves it empty.
void Chain(SceneObject* hit, std::vector<SceneObject*>& out) {
    out.clear();
    for (SceneObject* o = hit; o; o = ParentOf(o)) out.push_back(o);
}

}  // namespace

EventSystem::EventSystem(Engine& engine)
    // The input system is made first so that it samples before this one reads it.
    : _engine(engine), _input(engine.GetSystem<InputSystem>()) {}

void EventSystem::AddCanvas(Canvas* canvas) {
    // Adding a canvas twice keeps its first place. One that is disabled and enabled again goes to
    // the end, and so on top of others of equal order.
    if (std::find(_canvases.begin(), _canvases.end(), canvas) == _canvases.end())
        _canvases.push_back(canvas);
}

void EventSystem::RemoveCanvas(Canvas* canvas) {
    std::erase(_canvases, canvas);
}

// --- 2. raycast ------------------------------------------------------------------------------

namespace {

// A parent-first walk in which the last match wins: best is shared by the whole walk and
// overwritten by whatever is drawn later. The group state is passed by value, so one sibling's
// groups do not leak into the next.
void Walk(const SceneObject* o, const UiFrame& frame, GroupState groups, Vector2 point,
          SceneObject*& best) {
    if (!o->activeSelf() || o->destroyed()) return;
    // Applied before the test below, so that a group on this very object counts for its own
    // graphics too.
    groups = groups.Below(o);
    // The rectangle first: most objects are not under the point, and the casts are dearer.
    if (groups.blocksRaycasts && frame.Screen().Contains(point)) {
        for (const auto& c : o->components()) {
            auto* g = dynamic_cast<const Graphic*>(c.get());
            if (g && g->enabled() && g->raycastTarget()) {
                // Later in the walk is drawn later, so on top.
                best = g->gameObject();
                // One graphic is enough, since the result is the object and not the graphic.
                break;
            }
        }
    }
    // Children are visited even when the point is outside this rectangle, because a child may
    // reach beyond its parent.
    for (const Transform* child : o->transform()->children()) {
        const SceneObject* co = child->gameObject();
        Walk(co, ChildFrame(frame, co), groups, point, best);
    }
}

}  // namespace

// Walks the root canvases from bottom to top with one shared result, so a hit on a higher canvas
// replaces a lower one. Canvases enabled as A (order 1), B (0), C (0) are sorted to B, C, A: the
// strict comparison keeps C after B.
SceneObject* EventSystem::Raycast(Vector2 screen) const {
    // Sorting works on a copy, because _canvases must stay in enable order to settle equal sorting
    // orders.
    _sorted.assign(_canvases.begin(), _canvases.end());
    // An insertion sort: stable like std::stable_sort, without its buffer; canvases are few.
    for (size_t i = 1; i < _sorted.size(); ++i)
        for (size_t j = i; j > 0 && _sorted[j]->sortingOrder() < _sorted[j - 1]->sortingOrder();
             --j)
            std::swap(_sorted[j], _sorted[j - 1]);
    SceneObject* best = nullptr;
    for (const Canvas* canvas : _sorted) {
        // A nested canvas is skipped here, as the walk of its root reaches it as an ordinary
        // element; its own sortingOrder plays no part.
        if (!canvas->isActiveAndEnabled() || !canvas->isRootCanvas()) continue;
        const SceneObject* root = canvas->gameObject();
        const SceneObject* parent = ParentOf(root);
        // The state starts from the parent, because Walk applies the root's own group itself.
        // Starting from the root would apply that group twice.
        Walk(root, FrameOf(root), parent ? GroupState::At(parent) : GroupState{}, screen, best);
    }
    return best;
}

bool EventSystem::IsPointerOverGameObject() const {
    // Once this frame's events have been processed the stored hit answers; before that a fresh
    // raycast is made from the current sample.
    if (_processedFrame == _engine.frameCount()) return _hit.get() != nullptr;
    return _input.current().down && Raycast(_input.current().position) != nullptr;
}

// --- 3. the frame ----------------------------------------------------------------------------

void EventSystem::SampleInput() {
    Process();
}

// Drops the hover list and the press without sending exit or up events.
void EventSystem::SceneUnloaded() {
    _hovered.clear();
    _hit.Set(nullptr);
    _press.Set(nullptr);
    _rawPress.Set(nullptr);
    _drag.Set(nullptr);
    _data = PointerEventData{};
}

void EventSystem::Process() {
    // Set before the early return below, so that IsPointerOverGameObject uses the cleared hit on
    // frames without a touch.
    _processedFrame = _engine.frameCount();
    const PointerSample& now = _input.current();
    const bool down = _input.GetMouseButtonDown(0);
    const bool up = _input.GetMouseButtonUp(0);
    // The frame of the release still goes on, although the pointer is no longer down: up, click
    // and exit are sent there.
    if (!now.down && !up) {
        // A finger that is not on the screen is over nothing.
        _hit.Set(nullptr);
        return;
    }
    // A new press has no movement. If the last touch ended at (100, 200) and this one lands at
    // (400, 600), delta is (0, 0) and not (300, 400).
    _data.delta = down ? Vector2{} : now.position - _data.position;
    _data.position = now.position;
    _hit.Set(Raycast(now.position));
    // Copies the watched objects into the event data as plain pointers. It is repeated before
    // handlers run, because earlier ones may have destroyed an object, whose watched entry then
    // reads null.
    auto sync = [this] {
        _data.pointerCurrentRaycast = _hit.get();
        _data.pointerPress = _press.get();
        _data.rawPointerPress = _rawPress.get();
        _data.pointerDrag = _drag.get();
    };
    sync();

    if (down) {
        _data.pressPosition = now.position;
        _data.eligibleForClick = true;
        UpdateHover(_hit.get(), _data);
        SceneObject* pressed = nullptr;
        // The press goes up from the hit object and stops at the first one with a receiving down
        // handler.
        for (SceneObject* o = _hit.get(); o; o = ParentOf(o)) {
            sync();
            if (Execute<IPointerDownHandler>(
                    _engine, o, [&](IPointerDownHandler& h) { h.OnPointerDown(_data); })) {
                pressed = o;
                break;
            }
        }
        // A handler may have destroyed what it stood on: only live objects are kept.
        if (pressed && pressed->destroyed()) pressed = nullptr;
        // With no live object that took the press, the nearest click handler becomes the pressed
        // object, so that it can still get up and click.
        if (!pressed) pressed = GetEventHandler<IPointerClickHandler>(_hit.get());
        _press.Set(pressed);
        _rawPress.Set(_hit.get());
        // The drag handler is chosen once, at the press, and keeps the drag when the pointer moves
        // off it.
        _drag.Set(GetEventHandler<IDragHandler>(_hit.get()));
        sync();
    } else if (now.down) {
        UpdateHover(_hit.get(), _data);
        if (_drag.get() && !(_data.delta == Vector2{})) {
            sync();
            Execute<IDragHandler>(_engine, _drag.get(), [&](IDragHandler& h) { h.OnDrag(_data); });
        }
    }

    // Not an else branch: a press and release within the same frame run both parts.
    if (up) {
        sync();
        // Up goes to the pressed object wherever the pointer is released.
        Execute<IPointerUpHandler>(_engine, _press.get(),
                                   [&](IPointerUpHandler& h) { h.OnPointerUp(_data); });
        SceneObject* clickHandler = GetEventHandler<IPointerClickHandler>(_hit.get());
        // The pressed object must itself be the nearest click handler above the release point.
        // Pressing a button's icon and releasing on its label clicks if the button took the press;
        // if a child with its own down handler took it, there is no click.
        if (_press.get() && _press.get() == clickHandler && _data.eligibleForClick) {
            sync();
            Execute<IPointerClickHandler>(
                _engine, _press.get(), [&](IPointerClickHandler& h) { h.OnPointerClick(_data); });
        }
        _press.Set(nullptr);
        _rawPress.Set(nullptr);
        _drag.Set(nullptr);
        _data.eligibleForClick = false;
        sync();
        ExitAll(_data);
    }
}

// Sends events only for the difference between the old and new chains. Going from icon, button,
// panel to label, button, panel sends exit to the icon and enter to the label; button and panel
// hear nothing.
void EventSystem::UpdateHover(SceneObject* hit, PointerEventData& data) {
    if (!hit) {
        ExitAll(data);
        return;
    }
    if (!_hovered.empty() && _hovered.front().get() == hit) return;
    std::vector<SceneObject*> chain;
    Chain(hit, chain);
    // Exits first, child first, for what is no longer under the pointer.
    for (auto& h : _hovered) {
        SceneObject* o = h.get();
        if (!o || std::find(chain.begin(), chain.end(), o) != chain.end()) continue;
        Execute<IPointerExitHandler>(_engine, o,
                                     [&](IPointerExitHandler& x) { x.OnPointerExit(data); });
    }
    // Remembers the old chain before the list is replaced, so that objects already entered are not
    // entered again.
    std::vector<SceneObject*> before;
    for (auto& h : _hovered)
        if (h.get()) before.push_back(h.get());
    _hovered.clear();
    for (SceneObject* o : chain) _hovered.emplace_back(o);
    data.pointerEnter = hit;
    // Then enters, child first, for what is newly under it.
    for (size_t i = 0; i < _hovered.size(); ++i) {
        SceneObject* o = _hovered[i].get();
        if (!o || std::find(before.begin(), before.end(), o) != before.end()) continue;
        Execute<IPointerEnterHandler>(_engine, o,
                                      [&](IPointerEnterHandler& x) { x.OnPointerEnter(data); });
    }
}

void EventSystem::ExitAll(PointerEventData& data) {
    // The list is moved out before any handler runs, so _hovered is already empty during the exits
    // and a repeated call sends nothing twice.
    std::vector<WatchedObject> leaving = std::move(_hovered);
    _hovered.clear();
    data.pointerEnter = nullptr;
    for (auto& h : leaving)
        Execute<IPointerExitHandler>(_engine, h.get(),
                                     [&](IPointerExitHandler& x) { x.OnPointerExit(data); });
}

// --- 4. clicks by name -----------------------------------------------------------------------

SceneObject* EventSystem::FindActive(std::string_view name, const char* what) const {
    SceneObject* o = _engine.Find(name);
    if (!o)
        throw GameError(std::string(what) + ": no active object named \"" + std::string(name) +
                        "\"");
    return o;
}

Vector2 EventSystem::ScreenPointOf(std::string_view name) const {
    return ScreenRectOf(FindActive(name, "ScreenPointOf")).center();
}

void EventSystem::ClickByName(Engine& engine, std::string_view name) {
    engine.GetSystem<EventSystem>().ClickByName(name);
}

// Makes all its checks before the first event, so a call that throws has sent nothing.
void EventSystem::ClickByName(std::string_view name) {
    const std::string quoted = "\"" + std::string(name) + "\"";
    SceneObject* target = FindActive(name, "ClickByName");
    if (!HasHandler<IPointerClickHandler>(target))
        throw GameError("ClickByName: " + quoted + " has no button or other click handler");
    if (auto* sel = target->GetComponent<Selectable>(); sel && !sel->IsInteractable())
        throw GameError("ClickByName: " + quoted + " is not interactable");
    const Vector2 point = ScreenRectOf(target).center();
    SceneObject* hit = Raycast(point);
    // Compares the click handler and not the hit itself, so that a label or icon on the button may
    // be what the raycast finds.
    if (GetEventHandler<IPointerClickHandler>(hit) != target) {
        if (hit)
            throw GameError("ClickByName: " + quoted + " is covered by \"" + hit->name() + "\"");
        throw GameError("ClickByName: " + quoted +
                        " takes no pointer at its centre (no raycast target there, or a group "
                        "lets the pointer through)");
    }

    // The same events as a tap at the centre, on objects that may go while their handlers run.
    WatchedObject watchedTarget(target);
    std::vector<SceneObject*> raw;
    Chain(hit, raw);
    std::vector<WatchedObject> chain;
    for (SceneObject* o : raw) chain.emplace_back(o);
    // Uses its own event data and leaves _data, _press and _hovered alone, so a real touch in
    // progress keeps its state.
    PointerEventData d;
    d.position = d.pressPosition = point;
    d.pointerCurrentRaycast = hit;
    d.rawPointerPress = hit;
    d.eligibleForClick = true;
    d.pointerEnter = hit;
    for (auto& w : chain)
        Execute<IPointerEnterHandler>(_engine, w.get(),
                                      [&](IPointerEnterHandler& x) { x.OnPointerEnter(d); });
    WatchedObject pressed;
    for (auto& w : chain)
        if (Execute<IPointerDownHandler>(_engine, w.get(),
                                         [&](IPointerDownHandler& x) { x.OnPointerDown(d); })) {
            pressed.Set(w.get());
            break;
        }
    // If no object took the press, the target stands in, as in Process; it is null if a handler
    // has destroyed it.
    if (!pressed.get()) pressed.Set(watchedTarget.get());
    d.pointerPress = pressed.get();
    Execute<IPointerUpHandler>(_engine, pressed.get(),
                               [&](IPointerUpHandler& x) { x.OnPointerUp(d); });
    // As with a real tap, no click follows when another object took the press or the target is
    // gone.
    if (pressed.get() && pressed.get() == watchedTarget.get())
        Execute<IPointerClickHandler>(_engine, pressed.get(),
                                      [&](IPointerClickHandler& x) { x.OnPointerClick(d); });
    d.eligibleForClick = false;
    d.pointerEnter = nullptr;
    for (auto& w : chain)
        Execute<IPointerExitHandler>(_engine, w.get(),
                                     [&](IPointerExitHandler& x) { x.OnPointerExit(d); });
}

}  // namespace engine
