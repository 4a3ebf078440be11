/// The table of one localised label: its versions per language, and the language to fall back
/// on. Filled from the text tables named in the app settings, by the label's key.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/localization/localization_data_base.h"
#include "engine/core/object.h"

namespace HyperCasualTemplate {

class LocalizationBase : public engine::Component {
  public:
    /// Settings: "key" (the entry of the text tables), "tables" (asset paths; the app
    /// settings' tables when absent), "defaultLanguage" (the app settings' when absent). Fails
    /// when a key is given that no table holds.
    void Configure(engine::Settings& settings) override;

    /// The first asset of `language`; else the first of the default language; else null.
    virtual const LocalizationDataBase* GetLocalizationData(std::string_view language) const;

    /// Appends an asset (owned by the table from now on).
    void AddData(std::unique_ptr<LocalizationDataBase> data) { _data.push_back(std::move(data)); }
    const std::vector<std::unique_ptr<LocalizationDataBase>>& data() const { return _data; }
    const std::string& defaultLanguage() const { return _defaultLanguage; }
    void defaultLanguage(std::string value) { _defaultLanguage = std::move(value); }
    /// The key the assets were read by; empty when filled in code.
    const std::string& key() const { return _key; }

  private:
    const LocalizationDataBase* Find(std::string_view language) const;

    std::vector<std::unique_ptr<LocalizationDataBase>> _data;
    std::string _defaultLanguage{LocalizationDataBase::kDefaultLanguage};
    std::string _key;
};

class Localization final : public LocalizationBase {
    INKFRONT_COMPONENT(Localization)
};

}  // namespace HyperCasualTemplate
