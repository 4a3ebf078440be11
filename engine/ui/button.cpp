/*
 * Passes a pointer click on to the listeners, unless the button is not interactable.
 */
#include "engine/ui/button.h"

#include "engine/core/registry.h"

namespace engine {

INKFRONT_REGISTER_COMPONENT(Button);

void Button::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    _onClick.Invoke();
}

}  // namespace engine
