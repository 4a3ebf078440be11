/*
 * Looks up a text by key straight from the tables, without a label component.
 */
#include "app/localization/localized_text.h"

#include <memory>
#include <vector>

#include "app/localization/localization_data_base.h"
#include "app/options/app_settings.h"
#include "engine/core/engine.h"

namespace HyperCasualTemplate {

std::string LocalizedText(engine::Engine& engine, std::string_view key) {
    const AppSettings app = LoadAppSettings(engine);
    const std::string& device = engine.application().systemLanguage();
    std::unique_ptr<LocalizationData> fallback;
    for (const std::string& table : app.localizationTables) {
        auto data = LocalizationData::FromTable(engine.resources().LoadJson(table), key, table);
        if (!data) continue;
        // Returns at once, so later tables are not loaded.
        if (data->Language() == device) return data->UIText().Text();
        // The first default-language entry is kept, not returned, because a later table may still
        // hold the device language.
        if (!fallback && data->Language() == app.defaultLanguage) fallback = std::move(data);
    }
    return fallback ? fallback->UIText().Text() : std::string(key);
}

}  // namespace HyperCasualTemplate
