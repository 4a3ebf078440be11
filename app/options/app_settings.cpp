#include "app/options/app_settings.h"

#include <filesystem>

#include "engine/core/engine.h"
#include "engine/core/json_reader.h"

namespace HyperCasualTemplate {

namespace {

// Text tables named by the app settings; each is loaded at start.
constexpr std::size_t kMaxTables = 64;

}  // namespace

AppSettings LoadAppSettings(engine::Engine& engine) {
    AppSettings settings;
    if (!std::filesystem::exists(engine::AssetRoot() / kAppSettingsAsset)) return settings;
    const engine::JsonReader j(engine.resources().LoadJson(kAppSettingsAsset), kAppSettingsAsset);
    j.ExpectObject();
    settings.privacyPolicyUrl = j.String("privacyPolicyUrl", "");
    settings.termsUrl = j.String("termsUrl", "");
    settings.storeUrl = j.String("storeUrl", "");
    if (j.Has("localization")) {
        const engine::JsonReader loc = j["localization"];
        loc.ExpectObject();
        settings.defaultLanguage = loc.String("defaultLanguage", settings.defaultLanguage);
        if (loc.Has("tables")) {
            const engine::JsonReader tables = loc["tables"];
            const std::size_t n = tables.ArraySize(kMaxTables);
            settings.localizationTables.clear();
            for (std::size_t i = 0; i < n; ++i) settings.localizationTables.push_back(tables[i].String());
        }
    }
    return settings;
}

}  // namespace HyperCasualTemplate
