/// The options panel: opened from a button on the game screen, it holds the sound and
/// vibration switches (stored at once in the player data) and links to the publisher's
/// privacy-policy and terms pages (addresses from the app settings).
#pragma once

#include "engine/core/object.h"
#include "engine/reactive/reactive_property.h"
#include "engine/reactive/subject.h"

namespace engine {
class Button;
class Engine;
class CanvasGroup;
class Text;
class Toggle;
}  // namespace engine

namespace HyperCasualTemplate {

class OptionMenu : public engine::Component {
    INKFRONT_COMPONENT(OptionMenu)
  public:
    OptionMenu();
    ~OptionMenu() override;

    /// The first OptionMenu of `engine`'s scene in hierarchy order, inactive ones too, none
    /// that is being destroyed (null when none). Walks the scene only when it holds several.
    static OptionMenu* FirstInScene(engine::Engine& engine);

    /// Settings: "canvasGroup" (the panel's group; this object's when absent), "buttonOpen",
    /// "buttonClose", "buttonPrivacy", "buttonTerms" (Buttons), "toggleSound",
    /// "toggleVibration" (Toggles), "soundState", "vibrationState" (Texts that read On or Off in
    /// words beside the switches). Each is optional.
    void Configure(engine::Settings& settings) override;

    /// Shows the panel and lets it take the pointer.
    void ShowMenu();
    /// Hides the panel and lets the pointer through.
    void HideMenu();
    /// Stores the sound switch, then tells the followers (ToggleSound) on IsSoundOnObservable.
    void OnSoundChange(bool isOn);
    /// Vibrates once as a sample when vibration is being switched on, then stores the switch.
    void OnVibrationChange(bool isOn);
    /// Opens the privacy-policy page of the app settings in the browser.
    void OpenAppPrivacy();
    /// Opens the terms page of the app settings in the browser.
    void OpenAppTerms();

    bool IsShow() const { return _isShow.value(); }
    engine::IReadOnlyReactiveProperty<bool>& IsShowObservable() { return _isShow; }
    /// Each new sound setting, as it is made.
    engine::IObservable<bool>& IsSoundOnObservable() { return _isSoundOn; }

  protected:
    void Start() override;

  private:
    void OpenPage(const std::string& url, const char* what);
    /// Writes On or Off (in the device's language) into a switch's state label.
    void ShowState(engine::Text* state, bool isOn);

    engine::CanvasGroup* _canvasGroup = nullptr;
    engine::Button* _buttonOpen = nullptr;
    engine::Button* _buttonClose = nullptr;
    engine::Toggle* _toggleSound = nullptr;
    engine::Toggle* _toggleVibration = nullptr;
    engine::Text* _soundState = nullptr;
    engine::Text* _vibrationState = nullptr;
    engine::Button* _buttonPrivacy = nullptr;
    engine::Button* _buttonTerms = nullptr;
    engine::BoolReactiveProperty _isShow{false};
    engine::Subject<bool> _isSoundOn;
};

}  // namespace HyperCasualTemplate
