#include "app/options/toggle_sound.h"

#include "app/data/data.h"
#include "app/options/option_menu.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/registry.h"
#include "engine/core/settings.h"

namespace HyperCasualTemplate {

INKFRONT_REGISTER_COMPONENT(ToggleSound);

void ToggleSound::Configure(engine::Settings& s) {
    _optionMenu = s.Ref<OptionMenu>("optionMenu");
}

void ToggleSound::Awake() {
    _audioSource = GetComponent<engine::AudioSource>();
    // Applied on creation as well, so that a source that plays on awake stays silent when
    // sound is off (when this component comes first on the object).
    Mute(!Data::IsSoundOn());
}

void ToggleSound::Start() {
    Mute(!Data::IsSoundOn());
    _startFrame = engine().frameCount();
}

void ToggleSound::Update() {
    // The panel sets its switches at its own first frame; following starts a frame after ours.
    if (_subscribed || engine().frameCount() <= _startFrame) return;
    _subscribed = true;
    if (!_optionMenu) _optionMenu = OptionMenu::FirstInScene(engine());
    if (!_optionMenu) return;
    _subscription =
        _optionMenu->IsSoundOnObservable().Subscribe([this](const bool& isOn) { Mute(!isOn); });
}

void ToggleSound::Mute(bool mute) {
    if (_audioSource) _audioSource->mute(mute);
}

}  // namespace HyperCasualTemplate
