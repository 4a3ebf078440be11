/*
 * Reads a message asset into a title and an ordered list of texts by language, then picks a text
 * by player language. List order matters, since the first match wins.
 */
#include "services/notifications/local_push_message.h"

#include "engine/core/json_reader.h"

namespace ThirdParty {

namespace {

// The daily message is one line on a notification: a longer list is a broken file.
constexpr std::size_t kMaxConfigs = 64;

// An absent key means English, but a present, unknown name is an error. Fail must throw, because
// the optional is dereferenced right after it.
SystemLanguage Language(const engine::JsonReader& j, const char* key) {
    if (!j.Has(key)) return SystemLanguage::English;
    std::string name = j[key].String();
    auto language = SystemLanguageFromName(name);
    if (!language) j.Fail(key, "unknown language \"" + name + "\"");
    return *language;
}

}  // namespace

// With configs in Japanese and English and English as default, a French player gets the English
// text. An entry with an empty message still counts as a match and ends the search.
std::string LocalPushMessage::Message(SystemLanguage playerLanguage) const {
    for (const auto& c : configs)
        if (c.language == playerLanguage) return c.message;
    for (const auto& c : configs)
        if (c.language == defaultLanguage) return c.message;
    return {};
}

LocalPushMessage LocalPushMessage::FromJson(const nlohmann::json& json, const std::string& file) {
    const engine::JsonReader j(json, file);
    j.ExpectObject();
    LocalPushMessage m;
    m.title = j.String("title", "");
    m.defaultLanguage = Language(j, "defaultLanguage");
    if (j.Has("configs")) {
        const engine::JsonReader list = j["configs"];
        const std::size_t n = list.ArraySize(kMaxConfigs);
        for (std::size_t i = 0; i < n; ++i) {
            const engine::JsonReader config = list[i];
            config.ExpectObject();
            m.configs.push_back({Language(config, "language"), config.String("message", "")});
        }
    }
    return m;
}

}  // namespace ThirdParty
