/// The app shell's settings asset, assets/Settings/App.json: the publisher's web pages and the
/// localisation tables. A missing file gives empty addresses (the links then open nothing) and
/// the built-in tables; a bad value fails with AssetError naming the file and the JSON path.
/// An address without a scheme ("privacy.html") names one of the game's own pages: it becomes
/// the file:// URL of that page in the docs folder, in the device's language (ja/ for Japanese,
/// en/ otherwise). Full http or https addresses are used as they stand.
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
    /// The game has no store page of its own: the default is its about page.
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
