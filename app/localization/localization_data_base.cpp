#include "app/localization/localization_data_base.h"

#include "engine/core/errors.h"

namespace HyperCasualTemplate {

namespace {

[[noreturn]] void Fail(const std::string& file, const std::string& path,
                       const std::string& message) {
    throw engine::AssetError(file + ": " + path + ": " + message);
}

std::string StringAt(const nlohmann::json& object, const char* key, const std::string& fallback,
                     const std::string& file, const std::string& path) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return fallback;
    if (!it->is_string()) Fail(file, path + "/" + key, "expected a string");
    return it->get<std::string>();
}

}  // namespace

std::unique_ptr<LocalizationData> LocalizationData::FromTable(const nlohmann::json& table,
                                                              std::string_view key,
                                                              const std::string& file) {
    if (!table.is_object()) Fail(file, "", "expected an object");
    const std::string language = StringAt(table, "language", "", file, "");
    if (language.empty()) Fail(file, "/language", "a text table names its language");
    const std::string tableFont = StringAt(table, "font", "", file, "");
    auto texts = table.find("texts");
    if (texts == table.end() || !texts->is_object()) Fail(file, "/texts", "expected an object");
    auto entry = texts->find(key);
    if (entry == texts->end()) return nullptr;

    const std::string path = "/texts/" + std::string(key);
    if (entry->is_string())
        return std::make_unique<LocalizationData>(
            language, LocalizationUIText(entry->get<std::string>(), tableFont, "", "", ""), "");
    if (!entry->is_object()) Fail(file, path, "expected a text or an object");
    LocalizationUIText text(StringAt(*entry, "text", "", file, path),
                            StringAt(*entry, "font", tableFont, file, path),
                            StringAt(*entry, "mainMaterial", "", file, path),
                            StringAt(*entry, "outlineMaterial", "", file, path),
                            StringAt(*entry, "castShadowMaterial", "", file, path));
    return std::make_unique<LocalizationData>(language, std::move(text),
                                              StringAt(*entry, "image", "", file, path));
}

}  // namespace HyperCasualTemplate
