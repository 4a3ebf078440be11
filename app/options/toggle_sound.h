/// Makes an audio source obey the sound switch: muted on creation and at its first frame when
/// sound is off, and from the next frame on it follows every change made in the options panel.
#pragma once

#include "engine/core/object.h"
#include "engine/reactive/subscription.h"

namespace engine {
class AudioSource;
}

namespace HyperCasualTemplate {

class OptionMenu;

class ToggleSound : public engine::Component {
    INKFRONT_COMPONENT(ToggleSound)
  public:
    /// Settings: "optionMenu" (the panel to follow; the scene's first OptionMenu when absent,
    /// looked up when the subscription starts). Needs an AudioSource on the same object.
    void Configure(engine::Settings& settings) override;

    engine::AudioSource* audioSource() const { return _audioSource; }
    OptionMenu* optionMenu() const { return _optionMenu; }
    void optionMenu(OptionMenu* value) { _optionMenu = value; }
    /// True once the panel's stream is followed.
    bool following() const { return _subscription.active(); }

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    void Mute(bool mute);

    engine::AudioSource* _audioSource = nullptr;
    OptionMenu* _optionMenu = nullptr;
    int _startFrame = -1;
    bool _subscribed = false;
    engine::Subscription _subscription;
};

}  // namespace HyperCasualTemplate
