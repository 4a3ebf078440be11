/*
 * Gives the app's shared values a common front over the current engine's preferences. The language
 * goes through Data, the play records through their own load and store functions, and the rest use
 * keys defined here. The level under "current_level" is a separate entry from Data's
 * "CurrentLevel", so writing one leaves the other unchanged.
 */
#include "app/data/static_values.h"

#include "app/data/data.h"
#include "engine/core/engine.h"

namespace HyperCasualTemplate {

namespace {

constexpr const char* kSeedKey = "seed";
constexpr const char* kSeedDefault = "0";
constexpr const char* kCurrentLevelKey = "current_level";
constexpr int kCurrentLevelDefault = 1;

engine::Prefs& Prefs() {
    return engine::Engine::Current().prefs();
}

}  // namespace

SystemLanguage StaticValues::CurrentLanguage() {
    int code = Data::GetValue<int>(DataType::CurrentLanguage);
    // The device's language is resolved at read time and not written back, so the player's choice
    // stays open until the setter stores one.
    if (code == ThirdParty::kDeviceLanguage)
        return ThirdParty::DeviceLanguage(engine::Engine::Current());
    return static_cast<SystemLanguage>(code);
}

void StaticValues::CurrentLanguage(SystemLanguage language) {
    Data::SetValue(DataType::CurrentLanguage, static_cast<int32_t>(language));
}

std::string StaticValues::Seed() {
    return Prefs().GetString(kSeedKey, kSeedDefault);
}

void StaticValues::Seed(const std::string& value) {
    Prefs().SetString(kSeedKey, value);
}

int StaticValues::CurrentLevel() {
    return Prefs().GetInt(kCurrentLevelKey, kCurrentLevelDefault);
}

void StaticValues::CurrentLevel(int value) {
    Prefs().SetInt(kCurrentLevelKey, value);
}

ThirdParty::PlayData StaticValues::PlayData() {
    return ThirdParty::LoadPlayData(Prefs());
}

void StaticValues::PlayData(const ThirdParty::PlayData& data) {
    ThirdParty::StorePlayData(Prefs(), data);
}

}  // namespace HyperCasualTemplate
