/// The app shell's settings asset, assets/Settings/App.json: the publisher's web pages and the
/// localisation tables. A missing file gives empty addresses (the links then open nothing) and
/// the built-in tables; a bad value fails with AssetError naming the file and the JSON path.
#pragma once

#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace HyperCasualTemplate {

struct AppSettings {
    /// The publisher's privacy-policy page (options menu and consent dialog).
    std::string privacyPolicyUrl;
    /// The publisher's terms page (options menu).
    std::string termsUrl;
    /// The store page of the game (review prompt, when the prompt sets no address of its own).
    std::string storeUrl;
    /// Text tables (asset paths relative to assets/), one per language, looked up by the labels.
    std::vector<std::string> localizationTables = {"Texts/UI_English.json",
                                                   "Texts/UI_Japanese.json"};
    /// Language of the labels when a table has no text for the device's language.
    std::string defaultLanguage = "English";
};

/// Asset path of the settings file, relative to assets/.
inline constexpr const char* kAppSettingsAsset = "Settings/App.json";

/// Reads the settings through `engine`'s resources (cached until the next scene load).
AppSettings LoadAppSettings(engine::Engine& engine);

}  // namespace HyperCasualTemplate
