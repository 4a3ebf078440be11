/// System-language codes: the numbers by which the app stores a language (English is 10), with
/// their names as the engine reports the device's language ("English", "Japanese", …).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {
class Engine;
}

namespace ThirdParty {

enum class SystemLanguage : int32_t {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Unknown,
};

std::string_view SystemLanguageName(SystemLanguage language);
/// Nothing for a name that is no language.
std::optional<SystemLanguage> SystemLanguageFromName(std::string_view name);

/// Preference key of the player's chosen language; -1 (the default) means the device's.
inline constexpr const char* kCurrentLanguageKey = "CurrentLanguage";
inline constexpr int32_t kDeviceLanguage = -1;

/// The device's language as a code (Unknown for a name the table lacks).
SystemLanguage DeviceLanguage(engine::Engine& engine);
/// The language in use: the stored choice, or the device's when none was made.
SystemLanguage CurrentLanguage(engine::Engine& engine);

}  // namespace ThirdParty
