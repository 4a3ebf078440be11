/*
 * Keeps default, local and remote values per configuration key and serves reads from the one
 * registered instance. Awake registers the instance and fills the store from the built-in defaults
 * and the preferences. Reads then follow the mode, which starts as Local, so remote values stay
 * out of plain reads until the mode is switched. The kind of a key's default steers every load and
 * write, whatever kind the incoming value has. Without an instance, reads fall back to defaults
 * and writes do nothing.
 */
#include "services/config/config_data.h"

#include "engine/core/engine.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"

namespace ThirdParty {

INKFRONT_REGISTER_COMPONENT(ConfigData);

ConfigData* ConfigData::s_instance = nullptr;

namespace {

constexpr const char* kUnsupportedKind = "The type of the default value is an unsupported type.";

}  // namespace

ConfigData::Data::Data(Config key)
    : defaultValue(GetDefaultValue(key)),
      name(ConfigName(key)),
      displayName(GetDisplayName(key)),
      config(key) {
    // Rejecting an empty default here keeps such keys out of the store, so the switches over the
    // default's kind always find a kind to work with.
    if (IsNone(defaultValue)) throw engine::GameError(kUnsupportedKind);
    // AdInterval has no display name and shows as "AdInterval", while is_gdpr_countries shows as
    // "GDPR".
    if (displayName.empty()) displayName = name;
}

ConfigData::~ConfigData() {
    Unregister();
}

void ConfigData::Awake() {
    // A second service object copy is destroyed by its manager; it never takes the store over.
    if (s_instance && s_instance != this) return;
    // From here on static calls reach this object. Each entry is loaded completely before it goes
    // into the store, and its remote value starts as nothing.
    s_instance = this;
    for (Config key : kAllConfigs) {
        Data data(key);
        LoadLocalValue(data);
        _store.insert_or_assign(key, std::move(data));
    }
}

void ConfigData::OnDestroy() {
    Unregister();
}

// Called from both OnDestroy and the destructor, so it must bear repetition. The comparison keeps
// a duplicate that is going away from clearing the pointer to the live store.
void ConfigData::Unregister() {
    if (s_instance == this) s_instance = nullptr;
}

// Passes the default as the fallback for a preference that is not set. Booleans are kept as the
// integers 0 and 1, and 64-bit defaults are read as 32-bit integers, matching what SetLocalValue
// writes.
void ConfigData::LoadLocalValue(Data& data) {
    engine::Prefs& prefs = engine().prefs();
    switch (KindOf(data.defaultValue)) {
        case ValueKind::Boolean:
            data.localValue = prefs.GetInt(data.name, ToBool(data.defaultValue) ? 1 : 0) != 0;
            break;
        case ValueKind::Int32:
        case ValueKind::Int64:
            data.localValue = int32_t{prefs.GetInt(data.name, ToInt(data.defaultValue))};
            break;
        case ValueKind::Single:
        case ValueKind::Double:
            data.localValue = prefs.GetFloat(data.name, ToFloat(data.defaultValue));
            break;
        case ValueKind::String:
            data.localValue = prefs.GetString(data.name, ToText(data.defaultValue));
            break;
        case ValueKind::None:
            throw engine::GameError(kUnsupportedKind);
    }
    engine::Log::Info(data.name + " = " + ToText(data.localValue));
}

// Returns a copy of the value in its stored kind; GetValue converts it afterwards. An explicit
// mode overrides the store's mode for this read alone.
BoxedValue ConfigData::GetBoxedValue(Config config, std::optional<ConfigMode> mode) {
    if (!s_instance) {
        engine::Log::Warning("Config Data not initialized.");
        return GetDefaultValue(config);
    }
    auto it = s_instance->_store.find(config);
    if (it == s_instance->_store.end()) {
        engine::Log::Warning("Config Data<" + std::string(ConfigName(config)) +
                             "> not initialized.");
        return GetDefaultValue(config);
    }
    const Data& data = it->second;
    switch (mode.value_or(s_instance->_mode)) {
        case ConfigMode::Local:
            return data.localValue;
        case ConfigMode::Remote:
            // Reachable before any successful fetch only through the debug panel.
            return IsNone(data.remoteValue) ? data.defaultValue : data.remoteValue;
    }
    // Reached just when the mode holds a number outside the two enumerators.
    return data.defaultValue;
}

ConfigMode ConfigData::Mode() {
    return s_instance ? s_instance->_mode : ConfigMode::Local;
}

void ConfigData::Mode(ConfigMode mode) {
    if (!s_instance) return;
    // Assigned before the emission, so a subscriber that reads a value during the callback already
    // gets the new mode. Setting the same mode again emits again.
    s_instance->_mode = mode;
    ChangeConfigMode().OnNext(mode);
}

engine::Subject<ConfigMode>& ConfigData::ChangeConfigMode() {
    // The stream belongs to the function, not to the instance, so subscribing works before a store
    // exists and outlasts its removal.
    static engine::Subject<ConfigMode> stream;
    return stream;
}

engine::Subject<Config>& ConfigData::UpdateConfig() {
    static engine::Subject<Config> stream;
    return stream;
}

std::vector<Config> ConfigData::GetConfigs() {
    return {kAllConfigs.begin(), kAllConfigs.end()};
}

std::vector<std::string> ConfigData::GetConfigKeys() {
    std::vector<std::string> keys;
    for (Config key : kAllConfigs) keys.emplace_back(ConfigName(key));
    return keys;
}

ConfigDefaults ConfigData::GetDefaults() {
    ConfigDefaults defaults;
    // Built from the key list rather than the store, so the defaults are available before Awake
    // has run.
    for (Config key : kAllConfigs) defaults.emplace_back(ConfigName(key), GetDefaultValue(key));
    return defaults;
}

void ConfigData::SetRemoteValue(Config config, const ConfigValue& value) {
    if (!s_instance) return;
    auto it = s_instance->_store.find(config);
    if (it == s_instance->_store.end()) return;
    Data& data = it->second;
    // The default's kind picks the accessor, so the service's value is read as the type the key
    // expects. A fractional default gets a double here, though its local value is a float;
    // GetValue evens this out.
    switch (KindOf(data.defaultValue)) {
        case ValueKind::Boolean:
            data.remoteValue = value.BooleanValue();
            break;
        case ValueKind::Int32:
            // For example, 4294967301 is kept as 5.
            data.remoteValue = static_cast<int32_t>(value.LongValue());  // cut to 32 bits
            break;
        case ValueKind::Int64:
            data.remoteValue = value.LongValue();
            break;
        case ValueKind::Single:
        case ValueKind::Double:
            data.remoteValue = value.DoubleValue();
            break;
        case ValueKind::String:
            data.remoteValue = value.StringValue();
            break;
        case ValueKind::None:
            throw engine::GameError(kUnsupportedKind);
    }
}

void ConfigData::SetLocalValue(Config config, const BoxedValue& value) {
    if (!s_instance) return;
    auto it = s_instance->_store.find(config);
    if (it == s_instance->_store.end()) return;
    Data& data = it->second;
    engine::Prefs& prefs = s_instance->engine().prefs();
    // The incoming value is converted to the key's kind, for memory and preference alike: the text
    // "20" set on AdInterval is kept and written as the integer 20.
    switch (KindOf(data.defaultValue)) {
        case ValueKind::Boolean:
            data.localValue = ToBool(value);
            prefs.SetInt(data.name, ToBool(value) ? 1 : 0);
            break;
        case ValueKind::Int32:
        case ValueKind::Int64:
            data.localValue = ToInt(value);
            prefs.SetInt(data.name, ToInt(value));
            break;
        case ValueKind::Single:
        case ValueKind::Double:
            data.localValue = ToFloat(value);
            prefs.SetFloat(data.name, ToFloat(value));
            break;
        case ValueKind::String:
            data.localValue = ToText(value);
            prefs.SetString(data.name, ToText(value));
            break;
        case ValueKind::None:
            throw engine::GameError(kUnsupportedKind);
    }
    // Saved before the emission, so subscribers find both the store and the preferences up to
    // date. The key is emitted in Remote mode too, where a plain read does not return the local
    // value.
    prefs.Save();
    UpdateConfig().OnNext(config);
}

void ConfigData::ReloadLocalValues() {
    if (!s_instance) return;
    // Replaces local values alone; remote values and the mode stay. Nothing is emitted on
    // UpdateConfig, so listeners do not learn of the change from here.
    for (auto& [key, data] : s_instance->_store) s_instance->LoadLocalValue(data);
}

}  // namespace ThirdParty
