/*
 * Runs the options panel: Start hides it, loads the stored switch values into the toggles and
 * connects the buttons and toggles to the methods below. A toggle change updates its label and the
 * stored player data, and a sound change is also published to subscribers. Each instance also
 * enters itself in a list shared by all engines, which FirstInScene searches.
 */
#include "app/options/option_menu.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/consent/canvas_group_visibility.h"
#include "app/data/data.h"
#include "app/localization/localized_text.h"
#include "app/options/app_settings.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/settings.h"
#include "engine/reactive/subscription.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace HyperCasualTemplate {

INKFRONT_REGISTER_COMPONENT(OptionMenu);

namespace {
// Every OptionMenu that exists, so that finding one needs no walk of the scene.
std::vector<OptionMenu*>& LiveMenus() {
    // Built on first use, so it exists before the first constructor adds to it. The pointers do
    // not own the menus, and no lock guards the list.
    static std::vector<OptionMenu*> menus;
    return menus;
}
}  // namespace

OptionMenu::OptionMenu() {
    LiveMenus().push_back(this);
}

OptionMenu::~OptionMenu() {
    auto& menus = LiveMenus();
    // The constructor added this pointer, so find succeeds; erasing end() would be undefined.
    menus.erase(std::find(menus.begin(), menus.end(), this));
}

OptionMenu* OptionMenu::FirstInScene(engine::Engine& engine) {
    OptionMenu* found = nullptr;
    // The list is in order of construction, not of hierarchy, so its first match is the answer
    // only when it is the sole one.
    for (OptionMenu* menu : LiveMenus()) {
        engine::SceneObject* o = menu->gameObject();
        if (!o || &o->engine() != &engine || o->destroyed()) continue;
        // Only where there are several does the hierarchy order have to be walked.
        if (found) return engine.FindObjectOfType<OptionMenu>(true);
        found = menu;
    }
    return found;
}

void OptionMenu::Configure(engine::Settings& s) {
    _canvasGroup = s.Has("canvasGroup") ? s.Ref<engine::CanvasGroup>("canvasGroup")
                                        : GetComponent<engine::CanvasGroup>();
    _buttonOpen = s.Ref<engine::Button>("buttonOpen");
    _buttonClose = s.Ref<engine::Button>("buttonClose");
    _toggleSound = s.Ref<engine::Toggle>("toggleSound");
    _toggleVibration = s.Ref<engine::Toggle>("toggleVibration");
    _soundState = s.Ref<engine::Text>("soundState");
    _vibrationState = s.Ref<engine::Text>("vibrationState");
    _buttonPrivacy = s.Ref<engine::Button>("buttonPrivacy");
    _buttonTerms = s.Ref<engine::Button>("buttonTerms");
}

void OptionMenu::Start() {
    HideMenu();
    if (_buttonOpen) _buttonOpen->onClick().Subscribe([this] { ShowMenu(); }).AddTo(this);
    if (_buttonClose) _buttonClose->onClick().Subscribe([this] { HideMenu(); }).AddTo(this);
    if (_toggleSound) {
        // The stored value is set before the subscription is made, so this assignment does not
        // come back through OnSoundChange.
        _toggleSound->isOn(Data::IsSoundOn());
        ShowState(_soundState, Data::IsSoundOn());
        _toggleSound->onValueChanged()
            .Subscribe([this](bool on) { OnSoundChange(on); })
            .AddTo(this);
    }
    if (_toggleVibration) {
        _toggleVibration->isOn(Data::IsVibrationOn());
        ShowState(_vibrationState, Data::IsVibrationOn());
        _toggleVibration->onValueChanged()
            .Subscribe([this](bool on) { OnVibrationChange(on); })
            .AddTo(this);
    }
    if (_buttonPrivacy)
        _buttonPrivacy->onClick().Subscribe([this] { OpenAppPrivacy(); }).AddTo(this);
    if (_buttonTerms) _buttonTerms->onClick().Subscribe([this] { OpenAppTerms(); }).AddTo(this);
}

void OptionMenu::ShowMenu() {
    // The group changes before _isShow, so whoever follows IsShowObservable finds the panel
    // already switched.
    ShowGroup(_canvasGroup);
    _isShow.value(true);
}

void OptionMenu::HideMenu() {
    HideGroup(_canvasGroup);
    _isShow.value(false);
}

void OptionMenu::ShowState(engine::Text* state, bool isOn) {
    if (state) state->text(LocalizedText(engine(), isOn ? "Options.On" : "Options.Off"));
}

void OptionMenu::OnSoundChange(bool isOn) {
    ShowState(_soundState, isOn);
    Data::IsSoundOn(isOn);
    // Published after the store, so a subscriber that reads Data::IsSoundOn() gets the new value.
    _isSoundOn.OnNext(isOn);
}

void OptionMenu::OnVibrationChange(bool isOn) {
    ShowState(_vibrationState, isOn);
    // Compares with the value still stored, so it must come before the store below: off to on
    // vibrates, on to on does not.
    if (!Data::IsVibrationOn() && isOn) engine().application().Vibrate();
    Data::IsVibrationOn(isOn);
}

void OptionMenu::OpenAppPrivacy() {
    OpenPage(LoadAppSettings(engine()).privacyPolicyUrl, "privacy-policy");
}

void OptionMenu::OpenAppTerms() {
    OpenPage(LoadAppSettings(engine()).termsUrl, "terms");
}

void OptionMenu::OpenPage(const std::string& url, const char* what) {
    // An empty address is logged and nothing is opened.
    if (url.empty()) {
        engine::Log::Warning(std::string("OptionMenu: no ") + what + " page is set in " +
                             kAppSettingsAsset);
        return;
    }
    engine().application().OpenURL(url);
}

}  // namespace HyperCasualTemplate
