/*
 * Loads the shipped consent template into an engine, clicks its buttons by object name, and reads
 * back the visible page, the static consent values of GDPR_UI and the stored preferences. GdprTest
 * keeps one DialogScene and a pointer to its dialog, which stays null until Open has run. Consent
 * is read through static accessors while pages and visibility belong to the dialog object, so the
 * tests look at both sides. The last test builds small templates in memory to show that a
 * misplaced button fails at instantiation.
 */
#include "app/consent/gdpr_ui.h"

#include <gtest/gtest.h>

#include "app/consent/consent_fixture.h"
#include "app/options/app_settings.h"
#include "engine/core/errors.h"
#include "support/temp_assets.h"

namespace HyperCasualTemplate {
namespace {

using testing::DialogScene;
using ThirdParty::Config;
using ThirdParty::ConfigData;

class GdprTest : public ::testing::Test {
  protected:
    // The forced flag is static and outlives the scene, so without this reset a test that sets it
    // would make the dialog show in later tests.
    void TearDown() override { GDPR_UI::ForceGdprCountries(false); }

    // Writes the region flag before loading, so the dialog cannot read an older value, then ticks
    // once so that first-frame work is done before a test looks.
    GDPR_UI* Open(bool gdprCountry = true) {
        ConfigData::SetLocalValue(Config::is_gdpr_countries, gdprCountry);
        dialog = scene.Load("Prefabs/UI/Consent")->GetComponent<GDPR_UI>();
        scene.eng.Tick();
        return dialog;
    }
    // Finds the page whose alpha is exactly 1 and returns its index, or -1 if there is none; a
    // half-faded page does not count. On the way it checks that the visible page is the current
    // one and takes raycasts.
    int PageOnScreen() const {
        int shown = -1;
        for (size_t i = 0; i < dialog->pages().size(); ++i)
            if (dialog->pages()[i]->alpha() == 1) {
                EXPECT_EQ(shown, -1) << "two pages on screen";
                shown = static_cast<int>(i);
                EXPECT_EQ(dialog->pages()[i], dialog->currentPage());
                EXPECT_TRUE(dialog->pages()[i]->blocksRaycasts());
            }
        return shown;
    }
    std::string TextOf(const char* name) const { return scene.Named<engine::Text>(name)->text(); }

    DialogScene scene;
    GDPR_UI* dialog = nullptr;
};

TEST_F(GdprTest, OutsideTheFlaggedRegionsTheDialogNeverShowsAndBlocksNothing) {
    Open(false);
    EXPECT_FALSE(dialog->IsShowGdpr());
    EXPECT_FLOAT_EQ(dialog->root()->alpha(), 0);
    EXPECT_FALSE(dialog->root()->blocksRaycasts());
    auto& events = scene.eng.GetSystem<engine::EventSystem>();
    // Null means nothing catches a ray at this point, so the hidden dialog does not swallow taps
    // meant for what lies beneath it.
    EXPECT_EQ(events.Raycast({540, 960}), nullptr);
    // A click on an unreachable button throws, so every plain Click in these tests also proves
    // that its button could be reached.
    EXPECT_THROW(scene.Click("ConsentAgree0"), engine::GameError);
    EXPECT_EQ(GDPR_UI::currentState(), GdprCheckState::NotRead);
}

TEST_F(GdprTest, FlaggedRegionShowsTheFirstPageWithTheProductName) {
    scene.eng.application().productName("Test Game");
    Open();
    EXPECT_TRUE(dialog->IsShowGdpr());
    EXPECT_FLOAT_EQ(dialog->root()->alpha(), 1);
    EXPECT_TRUE(dialog->root()->blocksRaycasts());
    EXPECT_EQ(PageOnScreen(), 0);
    EXPECT_EQ(TextOf("ConsentTitle0"), "Your privacy in Test Game");
    EXPECT_EQ(TextOf("ConsentAnalyticsToggleLabel"), "Analytics: help us improve Test Game");
    // The two checks belong together: the placeholder is gone, and the name stands in the text, so
    // it was replaced and not just removed.
    EXPECT_EQ(TextOf("ConsentBody3").find("{0}"), std::string::npos);
    EXPECT_NE(TextOf("ConsentBody3").find("Test Game"), std::string::npos);
}

TEST_F(GdprTest, ProductNameGoesIntoTheJapaneseTextsToo) {
    // Only the language is changed; the title shows the product name that was already in place.
    scene.eng.application().systemLanguage("Japanese");
    Open();
    EXPECT_EQ(TextOf("ConsentTitle0"), "Inkfrontとプライバシー");
    EXPECT_EQ(TextOf("ConsentAgree0Label"), "同意する");
}

TEST_F(GdprTest, ForcedFlagShowsTheDialogWhateverTheConfiguration) {
    GDPR_UI::ForceGdprCountries(true);
    // The region flag is false here, so only the forced flag can bring up the dialog.
    Open(false);
    EXPECT_TRUE(dialog->IsShowGdpr());
}

TEST_F(GdprTest, PageOutOfRangeShowsTheFirstPage) {
    Open();
    ASSERT_EQ(dialog->pages().size(), 4u);
    // With four pages the valid indexes are 0 to 3. 7 follows page 2 and -1 follows page 3, so
    // their landing on page 0 is a real move and not a leftover.
    for (auto [index, expected] : {std::pair{2, 2}, {7, 0}, {3, 3}, {-1, 0}, {4, 0}, {1, 1}}) {
        dialog->ChangeActivePage(index);
        EXPECT_EQ(PageOnScreen(), expected) << index;
    }
}

TEST_F(GdprTest, WithheldConsentOnTheSettingsPageLeadsToTheWithheldPage) {
    Open();
    scene.Click("ConsentManage0");
    EXPECT_EQ(PageOnScreen(), 1);
    scene.Click("ConsentNext1");
    EXPECT_EQ(PageOnScreen(), 2);
    scene.Click("ConsentAnalyticsToggle");  // analytics on, advertising stays off
    EXPECT_TRUE(GDPR_UI::analyticsSupport());
    EXPECT_FALSE(GDPR_UI::advertising());

    // Saving with advertising off records no decision: the state stays NotRead and the dialog
    // stays up on page 3.
    scene.Click("ConsentSave2");
    EXPECT_EQ(PageOnScreen(), 3);
    EXPECT_EQ(GDPR_UI::currentState(), GdprCheckState::NotRead);
    EXPECT_FALSE(GDPR_UI::advertising());
    EXPECT_TRUE(dialog->IsShowGdpr());

    // Agreeing here grants both consents, even though advertising was left off on the settings
    // page.
    scene.Click("ConsentAgree3");
    EXPECT_EQ(GDPR_UI::currentState(), GdprCheckState::Agree);
    EXPECT_TRUE(GDPR_UI::analyticsSupport());
    EXPECT_TRUE(GDPR_UI::advertising());
    EXPECT_FALSE(dialog->IsShowGdpr());
    EXPECT_FLOAT_EQ(dialog->root()->alpha(), 0);
    EXPECT_FALSE(dialog->root()->blocksRaycasts());
    // Agree is stored as 2; the fallback -1 would reveal a key that was never written.
    EXPECT_EQ(scene.eng.prefs().GetInt("GdprCheckState", -1), 2);
}

TEST_F(GdprTest, BothConsentsOnTheSettingsPageAgreeAtOnce) {
    Open();
    dialog->ChangeActivePage(GDPR_UI::kDataSettingsPage);
    scene.Click("ConsentAnalyticsToggle");
    scene.Click("ConsentAdvertisingToggle");
    scene.Click("ConsentSave2");
    EXPECT_EQ(GDPR_UI::currentState(), GdprCheckState::Agree);
    EXPECT_FALSE(dialog->IsShowGdpr());
}

TEST_F(GdprTest, AgreeingOnTheFirstPageRecordsBothConsentsWhateverTheSwitchesShow) {
    Open();
    EXPECT_FALSE(scene.Named<engine::Toggle>("ConsentAdvertisingToggle")->isOn());
    std::vector<bool> shown;
    // The subscriber gets the current value at once, so the list begins with true, and the
    // agreement adds false.
    auto watch = dialog->OnChangeIsShowGdpr().Subscribe([&](const bool& v) { shown.push_back(v); });
    scene.Click("ConsentAgree0");
    EXPECT_EQ(GDPR_UI::currentState(), GdprCheckState::Agree);
    EXPECT_TRUE(GDPR_UI::analyticsSupport());
    EXPECT_TRUE(GDPR_UI::advertising());
    EXPECT_EQ(shown, (std::vector<bool>{true, false}));
}

TEST_F(GdprTest, AgreementKeepsTheDialogAwayAtEveryLaterLaunch) {
    testsupport::TempDir dir;
    {
        DialogScene first(dir.path() / "prefs.json");
        ConfigData::SetLocalValue(Config::is_gdpr_countries, true);
        first.Load("Prefabs/UI/Consent");
        first.eng.Tick();
        first.Click("ConsentAgree0");
    }
    DialogScene later(dir.path() / "prefs.json");
    ConfigData::SetLocalValue(Config::is_gdpr_countries, true);
    // The region flag and the forced flag both ask for the dialog, so only the stored agreement
    // can keep it away.
    GDPR_UI::ForceGdprCountries(true);
    auto* again = later.Load("Prefabs/UI/Consent")->GetComponent<GDPR_UI>();
    EXPECT_FALSE(again->IsShowGdpr());
    EXPECT_EQ(GDPR_UI::currentState(), GdprCheckState::Agree);
}

TEST_F(GdprTest, AttSwitchKeepsTheDialogAway) {
    ConfigData::SetLocalValue(Config::is_gdpr_countries, true);
    // The edit finds the dialog's settings by position, as the third component, so it depends on
    // the component order in the template.
    auto* att = scene
                    .Load("Prefabs/UI/Consent",
                          [](nlohmann::json& j) { j["components"][2]["settings"]["isAtt"] = true; })
                    ->GetComponent<GDPR_UI>();
    EXPECT_FALSE(att->IsShowGdpr());
}

TEST_F(GdprTest, PrivacyLinkOpensThePageOfTheAppSettings) {
    Open();
    scene.Click("ConsentPrivacy0");
    // Comparing the whole list also proves that just one page was opened. The fixture's launcher
    // only returns true, so no browser starts.
    EXPECT_EQ(scene.eng.application().openedUrls(),
              (std::vector<std::string>{LoadAppSettings(scene.eng).privacyPolicyUrl}));
}

TEST(GdprButtonTest, ButtonWithoutDialogOrActionFailsItsTemplate) {
    engine::Engine eng{engine::EngineOptions{}};
    auto tmpl = [](nlohmann::json button) {
        return engine::Template("B", "memory/B.json", {{"name", "B"}, {"components", button}});
    };
    // The first template has no dialog for the button to act on; the second has one but names an
    // unknown action.
    EXPECT_THROW(eng.Instantiate(tmpl({{{"type", "Button"}}, {{"type", "GdprButton"}}})),
                 engine::AssetError);
    EXPECT_THROW(
        eng.Instantiate(tmpl({{{"type", "GDPR_UI"}},
                              {{"type", "Button"}},
                              {{"type", "GdprButton"}, {"settings", {{"action", "Jump"}}}}})),
        engine::AssetError);
}

}  // namespace
}  // namespace HyperCasualTemplate
