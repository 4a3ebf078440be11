/*
 * Gathers one label's entries from the text tables and picks the entry for a language, falling
 * back to the default language.
 */
#include "app/localization/localization_base.h"

#include "app/options/app_settings.h"
#include "engine/core/engine.h"
#include "engine/core/registry.h"
#include "engine/core/settings.h"

namespace HyperCasualTemplate {

INKFRONT_REGISTER_COMPONENT(Localization);

void LocalizationBase::Configure(engine::Settings& s) {
    const AppSettings app = LoadAppSettings(engine());
    _defaultLanguage = s.String("defaultLanguage", app.defaultLanguage);
    _key = s.String("key", "");
    // Without a key no table is read, and the list is left for AddData to fill.
    if (_key.empty()) return;
    const std::vector<std::string> tables =
        s.Has("tables") ? s.Strings("tables") : app.localizationTables;
    for (const std::string& table : tables) {
        auto data = LocalizationData::FromTable(engine().resources().LoadJson(table), _key, table);
        // A table without the key gives null and is skipped; it is an error just when no table has
        // it.
        if (data) _data.push_back(std::move(data));
    }
    if (_data.empty()) s.Fail("key", "no text table has the key " + _key);
}

const LocalizationDataBase* LocalizationBase::Find(std::string_view language) const {
    // The first match wins, so table order decides between two entries of one language.
    for (const auto& data : _data)
        if (data->Language() == language) return data.get();
    return nullptr;
}

const LocalizationDataBase* LocalizationBase::GetLocalizationData(std::string_view language) const {
    if (const LocalizationDataBase* data = Find(language)) return data;
    return Find(_defaultLanguage);
}

}  // namespace HyperCasualTemplate
