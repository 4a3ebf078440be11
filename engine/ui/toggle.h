/// An on/off switch: a click flips it; its listeners hear each new value.
#pragma once

#include "engine/reactive/event.h"
#include "engine/ui/selectable.h"

namespace engine {

class Graphic;

/// The check graphic (when set) is enabled exactly while the toggle is on.
class Toggle : public Selectable, public IPointerClickHandler {
    INKFRONT_COMPONENT(Toggle)
  public:
    /// Settings: those of Selectable, "isOn", "graphic" (a reference to a Graphic).
    void Configure(Settings& settings) override;

    bool isOn() const { return _isOn; }
    /// Sets the value; the listeners are told when it changed.
    void isOn(bool value);
    /// Sets the value without telling the listeners.
    void SetIsOnWithoutNotify(bool value);
    /// Listeners of a change, with the new value, in the order added.
    Event<bool>& onValueChanged() { return _onValueChanged; }
    /// The check mark shown while on; may be null.
    Graphic* graphic() const { return _graphic; }
    void graphic(Graphic* value);

    /// Flips the value when interactable.
    void OnPointerClick(PointerEventData& eventData) override;

  private:
    void ShowGraphic();
    Event<bool> _onValueChanged;
    Graphic* _graphic = nullptr;
    bool _isOn = true;
};

}  // namespace engine
