/// The paged privacy-consent dialog: shown at start in regions the configuration flags
/// (`is_gdpr_countries`) until the player agrees; it records an analytics and an advertising
/// consent in the player data. Pages are groups shown one at a time; page 2 holds the two
/// consent switches and page 3 is shown when a consent is withheld there.
#pragma once

#include <vector>

#include "app/data/gdpr_check_state.h"
#include "engine/core/object.h"
#include "engine/reactive/reactive_property.h"

namespace engine {
class CanvasGroup;
class Text;
class Toggle;
}  // namespace engine

namespace HyperCasualTemplate {

class GDPR_UI : public engine::Component {
    INKFRONT_COMPONENT(GDPR_UI)
  public:
    /// The page with the two consent switches.
    static constexpr int kDataSettingsPage = 2;
    /// The page shown when a consent is withheld on the data-settings page.
    static constexpr int kConsentWithheldPage = 3;
    /// The placeholder that labels replace with the product name.
    static constexpr std::string_view kProductNamePlaceholder = "{0}";

    /// Settings: "root" (the dialog's group; this object's when absent),
    /// "toggleAnalyticsSupport", "toggleAdvertising" (Toggles), "needChangeProductNames"
    /// (Texts), "pages" (CanvasGroups in order), "isAtt" (when on, the dialog never shows).
    void Configure(engine::Settings& settings) override;

    /// Shows the page at `index` (the first page when out of range) instead of the current one.
    void ChangeActivePage(int index);
    /// The agree button: on the data-settings page with a consent off, leads to the withheld
    /// page; otherwise records the agreement with both consents on and closes the dialog.
    void SupportThat();
    /// Opens the privacy-policy page of the app settings in the browser.
    void OpenPrivacyPolicy();

    bool IsShowGdpr() const { return _isShowGdpr.value(); }
    engine::IReadOnlyReactiveProperty<bool>& OnChangeIsShowGdpr() { return _isShowGdpr; }
    engine::CanvasGroup* currentPage() const { return _currentPage; }
    const std::vector<engine::CanvasGroup*>& pages() const { return _pages; }
    engine::CanvasGroup* root() const { return _root; }

    /// Player data `GdprAnalyticsSupport`; a set saves at once.
    static bool analyticsSupport();
    static void analyticsSupport(bool value);
    /// Player data `GdprAdvertising`; a set saves at once.
    static bool advertising();
    static void advertising(bool value);
    /// Player data `GdprCheckState`; a set saves at once.
    static GdprCheckState currentState();
    static void currentState(GdprCheckState value);

    /// Treats the region as one that needs consent for the rest of the run, whatever the
    /// configuration says (the --gdpr option of the game, for testing the dialog). Read when a
    /// dialog is created.
    static void ForceGdprCountries(bool value);
    static bool forceGdprCountries();

  protected:
    void Awake() override;
    void Start() override;

  private:
    void ReplaceProductName(engine::Text* label) const;

    engine::CanvasGroup* _root = nullptr;
    engine::Toggle* _toggleAnalyticsSupport = nullptr;
    engine::Toggle* _toggleAdvertising = nullptr;
    std::vector<engine::Text*> _needChangeProductNames;
    std::vector<engine::CanvasGroup*> _pages;
    engine::CanvasGroup* _currentPage = nullptr;
    bool _isAtt = false;
    engine::BoolReactiveProperty _isShowGdpr{false};
};

}  // namespace HyperCasualTemplate
