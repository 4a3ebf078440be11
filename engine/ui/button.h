/// A push button: its click listeners run when the pointer goes down and up over it.
#pragma once

#include "engine/reactive/event.h"
#include "engine/ui/selectable.h"

namespace engine {

/// Clicks are ignored while the button is not interactable (see Selectable::IsInteractable).
class Button : public Selectable, public IPointerClickHandler {
    INKFRONT_COMPONENT(Button)
  public:
    /// Listeners of a click, called in the order added. An exception from one is logged by
    /// the event system and ends that click.
    Event<>& onClick() { return _onClick; }

    /// Runs the click listeners when interactable.
    void OnPointerClick(PointerEventData& eventData) override;

  private:
    Event<> _onClick;
};

}  // namespace engine
