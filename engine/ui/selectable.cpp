/*
 * Reduces pointer events to two flags and computes the selection state from them on request,
 * together with the control's own switch, its active state and the groups above it. Because the
 * state is not stored, a change in a group shows at the next query.
 */
#include "engine/ui/selectable.h"

#include "engine/core/settings.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace engine {

void Selectable::Configure(Settings& s) {
    _interactable = s.Bool("interactable", _interactable);
    if (s.Has("targetGraphic")) _targetGraphic = s.Ref<Graphic>("targetGraphic");
}

bool Selectable::IsInteractable() const {
    return _interactable && isActiveAndEnabled() && !gameObject()->destroyed() &&
           GroupState::At(gameObject()).interactable;
}

Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    // The down flag outlasts leaving the control: dragging off shows Normal, and coming back still
    // held shows Pressed.
    if (_pointerDown && _pointerInside) return SelectionState::Pressed;
    if (_pointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::OnPointerEnter(PointerEventData&) {
    _pointerInside = true;
}

void Selectable::OnPointerExit(PointerEventData&) {
    _pointerInside = false;
}

void Selectable::OnPointerDown(PointerEventData&) {
    _pointerDown = true;
}

void Selectable::OnPointerUp(PointerEventData&) {
    _pointerDown = false;
}

// Disabled components receive no pointer events, so flags left set could show a stale press after
// enabling.
void Selectable::OnDisable() {
    _pointerInside = false;
    _pointerDown = false;
}

}  // namespace engine
