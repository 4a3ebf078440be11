/// The configuration store: each `Config` key has a built-in default, a local override kept in
/// the preferences store and a remote value from the remote-configuration service; the store's
/// mode decides which of the last two a read returns.
///
/// One instance lives on the persistent service object; every operation is static and reaches
/// it, and reads work (returning defaults) before it exists. Main thread only: the remote
/// completion that sets remote values and the mode is handed to the main thread first.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/reactive/subject.h"
#include "services/config/boxed_value.h"
#include "services/config/config.h"
#include "services/platform/remote_config.h"

namespace ThirdParty {

enum class ConfigMode : int32_t { Remote = 0, Local = 1 };

class ConfigData : public engine::Component {
    INKFRONT_COMPONENT(ConfigData)
  public:
    /// One key's values, owned by the store.
    struct Data {
        BoxedValue defaultValue;
        /// Nothing until the first successful fetch.
        BoxedValue remoteValue;
        BoxedValue localValue;
        std::string name;
        /// The annotation's display name, or `name` when that is empty.
        std::string displayName;
        Config config = Config::AdInterval;

        /// Fails with GameError when the default is not of the six supported kinds.
        explicit Data(Config key);
    };

    ~ConfigData() override;

    /// The live store; null before it is created (and after it is gone).
    static ConfigData* Instance() { return s_instance; }

    /// The value of `config` in `mode` (the store's mode when absent), converted to T.
    template <class T>
    static T GetValue(Config config, std::optional<ConfigMode> mode = std::nullopt) {
        return ConvertTo<T>(GetBoxedValue(config, mode));
    }
    /// GetValue before conversion: the default, local or remote value picked by the mode.
    static BoxedValue GetBoxedValue(Config config, std::optional<ConfigMode> mode = std::nullopt);

    /// `Local` when no store exists.
    static ConfigMode Mode();
    /// Assigns the mode and emits it on ChangeConfigMode; nothing when no store exists.
    static void Mode(ConfigMode mode);

    /// Emits each mode set. Exists from program start.
    static engine::Subject<ConfigMode>& ChangeConfigMode();
    /// Emits each key whose local value was set. Exists from program start.
    static engine::Subject<Config>& UpdateConfig();

    static std::vector<Config> GetConfigs();
    static std::vector<std::string> GetConfigKeys();
    /// Key name to boxed default, in declaration order (the remote service's in-app defaults).
    static ConfigDefaults GetDefaults();

    /// Converts the service's value to the key's kind and keeps it as the remote value.
    /// Nothing when no store exists. Emits nothing.
    static void SetRemoteValue(Config config, const ConfigValue& value);
    /// Keeps `value` (of the default's kind) as the local value, writes and saves the
    /// preference, then emits `config` on UpdateConfig. Nothing when no store exists.
    static void SetLocalValue(Config config, const BoxedValue& value);
    /// Re-reads every local value from the preferences store.
    static void ReloadLocalValues();

    /// The store's entries (tests and the debug listing).
    const std::map<Config, Data>& store() const { return _store; }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void LoadLocalValue(Data& data);
    void Unregister();

    static ConfigData* s_instance;
    std::map<Config, Data> _store;
    ConfigMode _mode = ConfigMode::Local;
};

}  // namespace ThirdParty
