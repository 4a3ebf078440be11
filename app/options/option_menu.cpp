#include "app/options/option_menu.h"

#include <string>

#include "app/consent/canvas_group_visibility.h"
#include "app/data/data.h"
#include "app/options/app_settings.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/settings.h"
#include "engine/reactive/subscription.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/toggle.h"

namespace HyperCasualTemplate {

INKFRONT_REGISTER_COMPONENT(OptionMenu);

namespace {
// The menu FirstInScene found last; cleared when it goes.
OptionMenu* s_first = nullptr;
}  // namespace

OptionMenu::~OptionMenu() {
    if (s_first == this) s_first = nullptr;
}

OptionMenu* OptionMenu::FirstInScene(engine::Engine& engine) {
    if (!s_first || &s_first->engine() != &engine || s_first->gameObject()->destroyed())
        s_first = engine.FindObjectOfType<OptionMenu>(true);
    return s_first;
}

void OptionMenu::Configure(engine::Settings& s) {
    _canvasGroup = s.Has("canvasGroup") ? s.Ref<engine::CanvasGroup>("canvasGroup")
                                        : GetComponent<engine::CanvasGroup>();
    _buttonOpen = s.Ref<engine::Button>("buttonOpen");
    _buttonClose = s.Ref<engine::Button>("buttonClose");
    _toggleSound = s.Ref<engine::Toggle>("toggleSound");
    _toggleVibration = s.Ref<engine::Toggle>("toggleVibration");
    _buttonPrivacy = s.Ref<engine::Button>("buttonPrivacy");
    _buttonTerms = s.Ref<engine::Button>("buttonTerms");
}

void OptionMenu::Start() {
    HideMenu();
    if (_buttonOpen) _buttonOpen->onClick().Subscribe([this] { ShowMenu(); }).AddTo(this);
    if (_buttonClose) _buttonClose->onClick().Subscribe([this] { HideMenu(); }).AddTo(this);
    if (_toggleSound) {
        _toggleSound->isOn(Data::IsSoundOn());
        _toggleSound->onValueChanged()
            .Subscribe([this](bool on) { OnSoundChange(on); })
            .AddTo(this);
    }
    if (_toggleVibration) {
        _toggleVibration->isOn(Data::IsVibrationOn());
        _toggleVibration->onValueChanged()
            .Subscribe([this](bool on) { OnVibrationChange(on); })
            .AddTo(this);
    }
    if (_buttonPrivacy)
        _buttonPrivacy->onClick().Subscribe([this] { OpenAppPrivacy(); }).AddTo(this);
    if (_buttonTerms) _buttonTerms->onClick().Subscribe([this] { OpenAppTerms(); }).AddTo(this);
}

void OptionMenu::ShowMenu() {
    ShowGroup(_canvasGroup);
    _isShow.value(true);
}

void OptionMenu::HideMenu() {
    HideGroup(_canvasGroup);
    _isShow.value(false);
}

void OptionMenu::OnSoundChange(bool isOn) {
    Data::IsSoundOn(isOn);
    _isSoundOn.OnNext(isOn);
}

void OptionMenu::OnVibrationChange(bool isOn) {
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
    if (url.empty()) {
        engine::Log::Warning(std::string("OptionMenu: no ") + what + " page is set in " +
                             kAppSettingsAsset);
        return;
    }
    engine().application().OpenURL(url);
}

}  // namespace HyperCasualTemplate
