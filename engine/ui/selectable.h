/// The base of the UI controls the player operates (button, toggle, slider).
#pragma once

#include "engine/core/object.h"
#include "engine/ui/pointer_events.h"

namespace engine {

class Graphic;

/// A control with an interactable switch. It tracks whether the pointer is over it and pressed
/// on it (what a renderer shows as highlighted and pressed).
class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler {
  public:
    /// How the control looks now.
    enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

    /// Settings: "interactable", "targetGraphic" (a reference to a Graphic).
    void Configure(Settings& settings) override;

    /// The control's own switch (groups may still forbid interaction).
    bool interactable() const { return _interactable; }
    void interactable(bool value) { _interactable = value; }
    /// The graphic that shows the control's state (set on the component); may be null.
    Graphic* targetGraphic() const { return _targetGraphic; }
    void targetGraphic(Graphic* value) { _targetGraphic = value; }

    /// Interactable, active and enabled, and every group above allows interaction.
    bool IsInteractable() const;
    /// Disabled, pressed (down and over it), highlighted (over it) or normal.
    SelectionState currentSelectionState() const;

    /// Tracks the pointer for the selection state.
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

  protected:
    void OnDisable() override;

  private:
    Graphic* _targetGraphic = nullptr;
    bool _interactable = true;
    bool _pointerInside = false;
    bool _pointerDown = false;
};

}  // namespace engine
