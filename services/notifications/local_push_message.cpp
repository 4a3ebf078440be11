#include "services/notifications/local_push_message.h"

#include "engine/core/errors.h"

namespace ThirdParty {

namespace {

[[noreturn]] void Fail(const std::string& file, const std::string& path, const std::string& what) {
    throw engine::AssetError(file + ": " + path + ": " + what);
}

std::string Text(const nlohmann::json& j, const char* key, const std::string& file,
                 const std::string& path) {
    if (!j.contains(key)) return {};
    if (!j[key].is_string()) Fail(file, path + "/" + key, "expected a string");
    return j[key].get<std::string>();
}

SystemLanguage Language(const nlohmann::json& j, const char* key, const std::string& file,
                        const std::string& path) {
    if (!j.contains(key)) return SystemLanguage::English;
    std::string name = Text(j, key, file, path);
    auto language = SystemLanguageFromName(name);
    if (!language) Fail(file, path + "/" + key, "unknown language \"" + name + "\"");
    return *language;
}

}  // namespace

std::string LocalPushMessage::Message(SystemLanguage playerLanguage) const {
    for (const auto& c : configs)
        if (c.language == playerLanguage) return c.message;
    for (const auto& c : configs)
        if (c.language == defaultLanguage) return c.message;
    return {};
}

LocalPushMessage LocalPushMessage::FromJson(const nlohmann::json& json, const std::string& file) {
    if (!json.is_object()) Fail(file, "", "expected an object");
    LocalPushMessage m;
    m.title = Text(json, "title", file, "");
    m.defaultLanguage = Language(json, "defaultLanguage", file, "");
    if (json.contains("configs")) {
        const auto& list = json["configs"];
        if (!list.is_array()) Fail(file, "/configs", "expected an array");
        for (size_t i = 0; i < list.size(); ++i) {
            std::string path = "/configs/" + std::to_string(i);
            if (!list[i].is_object()) Fail(file, path, "expected an object");
            m.configs.push_back(
                {Language(list[i], "language", file, path), Text(list[i], "message", file, path)});
        }
    }
    return m;
}

}  // namespace ThirdParty
