/*
 * Turns one entry of a parsed text table into a label asset for that table's language. FromTable
 * checks the language and "texts" before it looks up the key, so a table lacking either fails even
 * for a key it does not hold. The pointer wording is one setting shared by all callers and is read
 * while an entry is built, so assets built earlier keep their text.
 */
#include "app/localization/localization_data_base.h"

#include "engine/core/json_reader.h"

namespace HyperCasualTemplate {

namespace {
PointerWording g_pointerWording = PointerWording::Mouse;
}  // namespace

void UsePointerWording(PointerWording wording) {
    g_pointerWording = wording;
}

PointerWording pointerWording() {
    return g_pointerWording;
}

std::unique_ptr<LocalizationData> LocalizationData::FromTable(const nlohmann::json& table,
                                                              std::string_view key,
                                                              const std::string& file) {
    const engine::JsonReader t(table, file);
    t.ExpectObject();
    const std::string language = t.String("language", "");
    if (language.empty()) t.Fail("language", "a text table names its language");
    const std::string tableFont = t.String("font", "");
    if (!t.Has("texts")) t.Fail("texts", "expected an object");
    const engine::JsonReader texts = t["texts"];
    texts.ExpectObject();
    auto entry = texts.json().find(key);
    if (entry == texts.json().end()) return nullptr;

    const engine::JsonReader e = texts[key];
    if (entry->is_string())
        return std::make_unique<LocalizationData>(
            language, LocalizationUIText(e.String(), tableFont, "", "", ""), "");
    if (!entry->is_object()) e.Fail("expected a text or an object");
    // A text that names the pointer has a version for each kind of it.
    const std::string touch = e.String("text", "");
    // With {"text": "Drag", "mouse": "Click"}, Mouse gives "Click" and Touch gives "Drag"; without
    // "mouse", both give "Drag".
    const std::string said =
        pointerWording() == PointerWording::Mouse ? e.String("mouse", touch) : touch;
    // An entry's own font wins over the table's.
    LocalizationUIText text(said, e.String("font", tableFont), e.String("mainMaterial", ""),
                            e.String("outlineMaterial", ""), e.String("castShadowMaterial", ""));
    return std::make_unique<LocalizationData>(language, std::move(text), e.String("image", ""));
}

}  // namespace HyperCasualTemplate
