/*
 * Turns a click on this object's button into one call on the consent dialog. Configure finds the
 * dialog and maps the action text to an enum value, Awake subscribes to the button, and Click
 * dispatches on the stored value, so no text is compared at click time.
 */
#include "app/consent/gdpr_button.h"

#include "app/consent/gdpr_ui.h"
#include "engine/core/engine.h"
#include "engine/core/registry.h"
#include "engine/core/settings.h"
#include "engine/reactive/subscription.h"
#include "engine/ui/button.h"

namespace HyperCasualTemplate {

INKFRONT_REGISTER_COMPONENT(GdprButton);

void GdprButton::Configure(engine::Settings& s) {
    _dialog = s.Has("dialog") ? s.Ref<GDPR_UI>("dialog") : GetComponentInParent<GDPR_UI>();
    if (!_dialog) s.Fail("dialog", "no GDPR_UI is set or above this button");
    if (!GetComponent<engine::Button>()) s.Fail("action", "the object has no Button");
    // An absent action means SupportThat. The match is exact, including case, and other text is
    // reported as a settings failure.
    const std::string action = s.String("action", "SupportThat");
    if (action == "ChangeActivePage")
        _action = Action::ChangeActivePage;
    else if (action == "SupportThat")
        _action = Action::SupportThat;
    else if (action == "OpenPrivacyPolicy")
        _action = Action::OpenPrivacyPolicy;
    else
        s.Fail("action", "expected ChangeActivePage, SupportThat or OpenPrivacyPolicy");
    _page = s.Int("page", _page);
}

void GdprButton::Awake() {
    if (auto* button = GetComponent<engine::Button>())
        button->onClick().Subscribe([this] { Click(); }).AddTo(this);
}

void GdprButton::Click() {
    if (!_dialog) return;
    switch (_action) {
        case Action::ChangeActivePage:
            // The index is passed on unchecked, because ChangeActivePage itself falls back to the
            // first page when it is out of range.
            _dialog->ChangeActivePage(_page);
            break;
        case Action::SupportThat:
            _dialog->SupportThat();
            break;
        case Action::OpenPrivacyPolicy:
            _dialog->OpenPrivacyPolicy();
            break;
    }
}

}  // namespace HyperCasualTemplate
