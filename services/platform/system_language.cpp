/*
 * Converts between language codes and names through one table, and works out which language is in
 * use. The table's index is the code, so a name is found by scanning and a code by indexing.
 * CurrentLanguage reads the stored preference first and falls back on the device's reported name,
 * which takes the same path through the table.
 */
#include "services/platform/system_language.h"

#include <array>

#include "engine/core/engine.h"

namespace ThirdParty {

namespace {

// Entry i must be the name of the enumerator with value i: "English" is at 10 and "Unknown" is
// last at 42. The order therefore has to match SystemLanguage exactly, and since codes are stored
// in the preferences, moving an entry would change what a saved choice means.
constexpr std::array<std::string_view, 43> kNames = {"Afrikaans",
                                                     "Arabic",
                                                     "Basque",
                                                     "Belarusian",
                                                     "Bulgarian",
                                                     "Catalan",
                                                     "Chinese",
                                                     "Czech",
                                                     "Danish",
                                                     "Dutch",
                                                     "English",
                                                     "Estonian",
                                                     "Faroese",
                                                     "Finnish",
                                                     "French",
                                                     "German",
                                                     "Greek",
                                                     "Hebrew",
                                                     "Hungarian",
                                                     "Icelandic",
                                                     "Indonesian",
                                                     "Italian",
                                                     "Japanese",
                                                     "Korean",
                                                     "Latvian",
                                                     "Lithuanian",
                                                     "Norwegian",
                                                     "Polish",
                                                     "Portuguese",
                                                     "Romanian",
                                                     "Russian",
                                                     "SerboCroatian",
                                                     "Slovak",
                                                     "Slovenian",
                                                     "Spanish",
                                                     "Swedish",
                                                     "Thai",
                                                     "Turkish",
                                                     "Ukrainian",
                                                     "Vietnamese",
                                                     "ChineseSimplified",
                                                     "ChineseTraditional",
                                                     "Unknown"};

}  // namespace

std::string_view SystemLanguageName(SystemLanguage language) {
    // A negative code becomes a huge unsigned number, so the single upper bound check below
    // catches both ends: -1 and 43 both give "Unknown".
    auto i = static_cast<size_t>(language);
    return i < kNames.size() ? kNames[i] : std::string_view{"Unknown"};
}

// The match is exact, including case, so "english" finds nothing. "Unknown" is itself an entry and
// gives SystemLanguage::Unknown, not an empty result.
std::optional<SystemLanguage> SystemLanguageFromName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<SystemLanguage>(i);
    return std::nullopt;
}

SystemLanguage DeviceLanguage(engine::Engine& engine) {
    return SystemLanguageFromName(engine.application().systemLanguage())
        .value_or(SystemLanguage::Unknown);
}

SystemLanguage CurrentLanguage(engine::Engine& engine) {
    // The key's absence and a stored -1 are treated alike: both ask for the device's language.
    int32_t stored = engine.prefs().GetInt(kCurrentLanguageKey, kDeviceLanguage);
    if (stored == kDeviceLanguage) return DeviceLanguage(engine);
    // The number is cast without a look at the table, so 10 gives English, while a code outside
    // the table comes back unchanged and has no enumerator.
    return static_cast<SystemLanguage>(stored);
}

}  // namespace ThirdParty
