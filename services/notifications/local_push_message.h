/// One reminder message asset: a title and the message in several languages. Asset form
/// (assets/Texts/Notifications/<name>.json):
///   {"title": "…", "defaultLanguage": "English",
///    "configs": [{"language": "English", "message": "…"}, {"language": "Japanese", …}]}
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "services/platform/system_language.h"

namespace ThirdParty {

struct NotificationConfig {
    SystemLanguage language = SystemLanguage::English;
    std::string message;

    SystemLanguage Language() const { return language; }
    const std::string& Message() const { return message; }
};

struct LocalPushMessage {
    std::string title;
    SystemLanguage defaultLanguage = SystemLanguage::English;
    std::vector<NotificationConfig> configs;

    const std::string& Title() const { return title; }
    /// The message of the first config in `playerLanguage`, else of the first config in the
    /// default language, else the empty text.
    std::string Message(SystemLanguage playerLanguage) const;

    /// Reads the asset form; throws AssetError naming `file` and the JSON path of a bad value.
    static LocalPushMessage FromJson(const nlohmann::json& json, const std::string& file);
};

}  // namespace ThirdParty
