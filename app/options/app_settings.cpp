#include "app/options/app_settings.h"

#include <filesystem>

#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/core/errors.h"

namespace HyperCasualTemplate {

namespace {

[[noreturn]] void Fail(const std::string& path, const std::string& message) {
    throw engine::AssetError(std::string(kAppSettingsAsset) + ": " + path + ": " + message);
}

std::string StringAt(const nlohmann::json& json, const std::string& parent, const char* key,
                     std::string fallback) {
    auto it = json.find(key);
    if (it == json.end() || it->is_null()) return fallback;
    if (!it->is_string()) Fail(parent + "/" + key, "expected a string");
    return it->get<std::string>();
}

/// A page name of ours becomes its file:// URL in the device's language; addresses stay.
std::string PageUrl(const std::string& value, const engine::Application& application) {
    if (value.empty() || value.find(':') != std::string::npos) return value;
    const char* language = application.systemLanguage() == "Japanese" ? "ja" : "en";
    return engine::Application::FileUrl(application.docsFolder() / language / value);
}

}  // namespace

AppSettings LoadAppSettings(engine::Engine& engine) {
    AppSettings settings;
    if (!std::filesystem::exists(engine::AssetRoot() / kAppSettingsAsset)) return settings;
    const nlohmann::json& json = engine.resources().LoadJson(kAppSettingsAsset);
    if (!json.is_object()) Fail("", "expected an object");
    const engine::Application& application = engine.application();
    settings.privacyPolicyUrl = PageUrl(StringAt(json, "", "privacyPolicyUrl", ""), application);
    settings.termsUrl = PageUrl(StringAt(json, "", "termsUrl", ""), application);
    settings.storeUrl = PageUrl(StringAt(json, "", "storeUrl", ""), application);
    if (auto loc = json.find("localization"); loc != json.end()) {
        if (!loc->is_object()) Fail("/localization", "expected an object");
        settings.defaultLanguage =
            StringAt(*loc, "/localization", "defaultLanguage", settings.defaultLanguage);
        if (auto tables = loc->find("tables"); tables != loc->end()) {
            if (!tables->is_array()) Fail("/localization/tables", "expected an array");
            settings.localizationTables.clear();
            for (size_t i = 0; i < tables->size(); ++i) {
                if (!(*tables)[i].is_string())
                    Fail("/localization/tables/" + std::to_string(i), "expected a string");
                settings.localizationTables.push_back((*tables)[i].get<std::string>());
            }
        }
    }
    return settings;
}

}  // namespace HyperCasualTemplate
