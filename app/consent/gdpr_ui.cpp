/*
 * Drives the privacy-consent dialog from opening to agreement. Awake decides from the stored
 * state, the region flag and _isAtt whether the dialog is visible; Start then prepares the labels,
 * ties the switches to the player data and shows the first page. Page changes go through
 * ChangeActivePage, which keeps _currentPage in step with the visible group. SupportThat reads
 * that page to choose between the withheld page and closing. The consents and the agreement live
 * in the player data, so they outlast the component.
 */
#include "app/consent/gdpr_ui.h"

#include <algorithm>
#include <string>

#include "app/consent/canvas_group_visibility.h"
#include "app/data/data.h"
#include "app/localization/set_localization_base.h"
#include "app/options/app_settings.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/settings.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "services/config/config_data.h"

namespace HyperCasualTemplate {

INKFRONT_REGISTER_COMPONENT(GDPR_UI);

namespace {
// Shared by all dialogs and read in Awake, so a change does not affect one that is already awake.
bool s_forceGdprCountries = false;
}  // namespace

void GDPR_UI::ForceGdprCountries(bool value) {
    s_forceGdprCountries = value;
}

bool GDPR_UI::forceGdprCountries() {
    return s_forceGdprCountries;
}

bool GDPR_UI::analyticsSupport() {
    return Data::GetValue<bool>(DataType::GdprAnalyticsSupport);
}
void GDPR_UI::analyticsSupport(bool value) {
    Data::SetValue(DataType::GdprAnalyticsSupport, value);
}
bool GDPR_UI::advertising() {
    return Data::GetValue<bool>(DataType::GdprAdvertising);
}
void GDPR_UI::advertising(bool value) {
    Data::SetValue(DataType::GdprAdvertising, value);
}
GdprCheckState GDPR_UI::currentState() {
    return static_cast<GdprCheckState>(Data::GetValue<int>(DataType::GdprCheckState));
}
void GDPR_UI::currentState(GdprCheckState value) {
    // Stored as a plain integer, so the numbers of the enum values must stay as they are for
    // existing player data to keep its meaning.
    Data::SetValue(DataType::GdprCheckState, static_cast<int32_t>(value));
}

void GDPR_UI::Configure(engine::Settings& s) {
    _root =
        s.Has("root") ? s.Ref<engine::CanvasGroup>("root") : GetComponent<engine::CanvasGroup>();
    _toggleAnalyticsSupport = s.Ref<engine::Toggle>("toggleAnalyticsSupport");
    _toggleAdvertising = s.Ref<engine::Toggle>("toggleAdvertising");
    _needChangeProductNames = s.Refs<engine::Text>("needChangeProductNames");
    _pages = s.Refs<engine::CanvasGroup>("pages");
    // Showing a page that is the dialog's own group would show the whole dialog over the game
    // and never let it go.
    for (std::size_t i = 0; i < _pages.size(); ++i)
        if (_root && _pages[i] == _root)
            s.Reader()["pages"][i].Fail("a page is the dialog itself; pages are groups below it");
    _isAtt = s.Bool("isAtt", _isAtt);
}

void GDPR_UI::ReplaceProductName(engine::Text* label) const {
    std::string text = label->text();
    const std::string& name = engine().application().productName();
    // The search resumes behind the inserted name, so a product name that itself contains the
    // placeholder cannot loop forever. Several placeholders in one label are all replaced.
    for (size_t at = text.find(kProductNamePlaceholder); at != std::string::npos;
         at = text.find(kProductNamePlaceholder, at + name.size()))
        text.replace(at, kProductNamePlaceholder.size(), name);
    label->text(std::move(text));
}

void GDPR_UI::Awake() {
    for (engine::Text* label : _needChangeProductNames) ReplaceProductName(label);

    const bool gdprCountry =
        ThirdParty::ConfigData::GetValue<bool>(ThirdParty::Config::is_gdpr_countries) ||
        s_forceGdprCountries;
    // All three conditions must hold: no agreement stored yet, a flagged or forced region, and
    // _isAtt off. The root and _isShowGdpr change together in both branches, so observers agree
    // with the screen.
    if (currentState() != GdprCheckState::Agree && gdprCountry && !_isAtt) {
        ShowGroup(_root);
        _isShowGdpr.value(true);
    } else {
        HideGroup(_root);
        _isShowGdpr.value(false);
    }
}

void GDPR_UI::Start() {
    // A localised label gets its text at its own first frame, which would bring the placeholder
    // back: such labels are localised here, before the name goes in, and left alone afterwards.
    for (engine::Text* label : _needChangeProductNames) {
        auto* localize = label->GetComponent<SetLocalizationBase>();
        if (!localize || !localize->enabled()) continue;
        localize->SetLocalize(engine().application().systemLanguage());
        // Turned off so that it does not write its text again over the label, which gets the
        // product name on the next line.
        localize->enabled(false);
        ReplaceProductName(label);
    }

    if (_toggleAnalyticsSupport) {
        // The stored value goes in before the subscription, so this first assignment does not
        // reach the handler and save the player data again.
        _toggleAnalyticsSupport->isOn(analyticsSupport());
        _toggleAnalyticsSupport->onValueChanged()
            .Subscribe([](bool isOn) { analyticsSupport(isOn); })
            .AddTo(this);
    }
    if (_toggleAdvertising) {
        _toggleAdvertising->isOn(advertising());
        _toggleAdvertising->onValueChanged()
            .Subscribe([](bool isOn) { advertising(isOn); })
            .AddTo(this);
    }
    if (!_pages.empty()) {
        _currentPage = _pages.front();
        ShowGroup(_currentPage);
    }
}

void GDPR_UI::ChangeActivePage(int index) {
    if (_pages.empty()) return;
    // With four pages, index 3 gives the last one, while 4 or -1 gives the first.
    engine::CanvasGroup* target =
        index >= 0 && index < static_cast<int>(_pages.size()) ? _pages[index] : _pages.front();
    // Hiding comes before showing: if the target is already the current page, the reverse order
    // would leave it invisible.
    HideGroup(_currentPage);
    ShowGroup(target);
    _currentPage = target;
}

void GDPR_UI::SupportThat() {
    auto it = std::find(_pages.begin(), _pages.end(), _currentPage);
    // Stays -1 when no page is current, which matches no page constant, so the agreement below
    // goes ahead.
    const int page = it == _pages.end() ? -1 : static_cast<int>(it - _pages.begin());
    if (page == kDataSettingsPage && (!analyticsSupport() || !advertising())) {
        ChangeActivePage(kConsentWithheldPage);
        return;
    }
    currentState(GdprCheckState::Agree);
    // Both consents are written as given whichever page the click came from, so agreeing on the
    // withheld page also turns on a consent that was switched off before. _isShowGdpr changes
    // last, so its observers already read the final data.
    analyticsSupport(true);
    advertising(true);
    HideGroup(_root);
    _isShowGdpr.value(false);
}

void GDPR_UI::OpenPrivacyPolicy() {
    const std::string url = LoadAppSettings(engine()).privacyPolicyUrl;
    if (url.empty()) {
        engine::Log::Warning("GDPR_UI: no privacy-policy page is set in " +
                             std::string(kAppSettingsAsset));
        return;
    }
    engine().application().OpenURL(url);
}

}  // namespace HyperCasualTemplate
