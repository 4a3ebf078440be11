/*
 * Holds an on/off value and keeps the check graphic's enabled flag in step with it. Clicks go
 * through the notifying setter, while configuration changes the value silently.
 */
#include "engine/ui/toggle.h"

#include "engine/core/registry.h"
#include "engine/core/settings.h"
#include "engine/ui/graphic.h"

namespace engine {

INKFRONT_REGISTER_COMPONENT(Toggle);

void Toggle::Configure(Settings& s) {
    Selectable::Configure(s);
    _isOn = s.Bool("isOn", _isOn);
    if (s.Has("graphic")) _graphic = s.Ref<Graphic>("graphic");
    ShowGraphic();
}

void Toggle::isOn(bool value) {
    if (value == _isOn) return;
    SetIsOnWithoutNotify(value);
    _onValueChanged.Invoke(_isOn);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    _isOn = value;
    // The graphic is updated before isOn calls its listeners, so they see it already matching.
    ShowGraphic();
}

void Toggle::graphic(Graphic* value) {
    _graphic = value;
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (_graphic) _graphic->enabled(_isOn);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    isOn(!_isOn);
}

}  // namespace engine
