/*
 * Reads the app settings asset into a struct that starts with its built-in defaults, which stay in
 * place when the file or a key is absent. The three page addresses pass through PageUrl, which
 * turns a bare page name into a file URL for the device's language.
 */
#include "app/options/app_settings.h"

#include <filesystem>

#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/core/json_reader.h"

namespace HyperCasualTemplate {

namespace {

// Text tables named by the app settings; each is loaded at start.
constexpr std::size_t kMaxTables = 64;

/// A page name of ours becomes its file:// URL in the device's language; addresses stay.
std::string PageUrl(const std::string& value, const engine::Application& application) {
    // A colon is taken as the sign of a full address. An empty value has to stay empty, because
    // the options menu tests for that to tell that no page is set.
    if (value.empty() || value.find(':') != std::string::npos) return value;
    const char* language = application.systemLanguage() == "Japanese" ? "ja" : "en";
    return engine::Application::FileUrl(application.docsFolder() / language / value);
}

}  // namespace

AppSettings LoadAppSettings(engine::Engine& engine) {
    AppSettings settings;
    if (!std::filesystem::exists(engine::AssetRoot() / kAppSettingsAsset)) return settings;
    const engine::JsonReader j(engine.resources().LoadJson(kAppSettingsAsset), kAppSettingsAsset);
    j.ExpectObject();
    const engine::Application& application = engine.application();
    settings.privacyPolicyUrl = PageUrl(j.String("privacyPolicyUrl", ""), application);
    settings.termsUrl = PageUrl(j.String("termsUrl", ""), application);
    settings.storeUrl = PageUrl(j.String("storeUrl", ""), application);
    if (j.Has("localization")) {
        const engine::JsonReader loc = j["localization"];
        loc.ExpectObject();
        // Passing the current value as the fallback keeps "English" when the key is absent.
        settings.defaultLanguage = loc.String("defaultLanguage", settings.defaultLanguage);
        if (loc.Has("tables")) {
            const engine::JsonReader tables = loc["tables"];
            const std::size_t n = tables.ArraySize(kMaxTables);
            // Clearing first makes the listed tables replace the built-in ones instead of adding
            // to them.
            settings.localizationTables.clear();
            for (std::size_t i = 0; i < n; ++i)
                settings.localizationTables.push_back(tables[i].String());
        }
    }
    return settings;
}

}  // namespace HyperCasualTemplate
