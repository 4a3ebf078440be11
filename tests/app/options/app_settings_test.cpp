/*
 * Checks how the links in the app settings become addresses that can be opened. LoadAppSettings is
 * called again after each change of language, because a bare page name is resolved to the folder
 * of the device's language at that moment.
 */
#include "app/options/app_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "support/temp_assets.h"

namespace HyperCasualTemplate {
namespace {

namespace fs = std::filesystem;

TEST(AppSettingsTest, PageNamesBecomeOurPagesInTheDevicesLanguage) {
    testsupport::TempAssets assets;
    assets.Write("Settings/App.json", R"({"privacyPolicyUrl": "privacy.html",
        "termsUrl": "https://example.org/terms", "storeUrl": ""})");
    engine::Engine eng{engine::EngineOptions{}};
    eng.application().docsFolder("/games/docs");
    struct Case {
        const char* language;
        const char* folder;
    };
    // French has no folder of its own and gets the English pages. A full web address and an empty
    // one pass through unchanged.
    for (const Case c : {Case{"Japanese", "ja"}, Case{"English", "en"}, Case{"French", "en"}}) {
        eng.application().systemLanguage(c.language);
        const AppSettings settings = LoadAppSettings(eng);
        EXPECT_EQ(settings.privacyPolicyUrl,
                  "file:///games/docs/" + std::string(c.folder) + "/privacy.html")
            << c.language;
        EXPECT_EQ(settings.termsUrl, "https://example.org/terms");
        EXPECT_EQ(settings.storeUrl, "");
    }
}

// The shipped settings name pages that exist, in both languages, and the game opens them.
TEST(AppSettingsTest, TheShippedLinksOpenPagesThatExist) {
    engine::Engine eng{engine::EngineOptions{}};
    int launched = 0;
    // Stands in for the system's browser, so nothing really opens. It accepts only a program
    // followed by one file address.
    eng.application().SetUrlLauncher([&](const std::vector<std::string>& argv) {
        ++launched;
        return argv.size() == 2 && argv[1].rfind("file:///", 0) == 0;
    });
    for (const char* language : {"English", "Japanese"}) {
        eng.application().systemLanguage(language);
        const AppSettings settings = LoadAppSettings(eng);
        for (const std::string& url :
             {settings.privacyPolicyUrl, settings.termsUrl, settings.storeUrl}) {
            ASSERT_EQ(url.rfind("file://", 0), 0u) << url;
            EXPECT_TRUE(fs::is_regular_file(url.substr(7))) << url;
            EXPECT_TRUE(eng.application().OpenURL(url)) << url;
        }
    }
    // Three links in two languages.
    EXPECT_EQ(launched, 6);
}

}  // namespace
}  // namespace HyperCasualTemplate
