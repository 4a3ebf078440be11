/*
 * Fills two text labels with a configuration key's name and its current value. InitByDefaultKind
 * picks the type to read from the kind of the key's default, Init reads the store with it, and
 * Show writes the labels.
 */
#include "services/config/check_remote_config_item.h"

#include "engine/core/registry.h"
#include "engine/core/settings.h"
#include "engine/ui/text.h"

namespace ThirdParty {

INKFRONT_REGISTER_COMPONENT(CheckRemoteConfigItem);

void CheckRemoteConfigItem::Configure(engine::Settings& settings) {
    _key = settings.Ref<engine::Text>("key");
    _value = settings.Ref<engine::Text>("value");
}

void CheckRemoteConfigItem::Show(Config config, const BoxedValue& value) {
    // Each label is checked separately, so a row with one of them unset still shows the other.
    if (_key) _key->text(std::string(ConfigName(config)));
    if (_value) _value->text(ToText(value));
}

void CheckRemoteConfigItem::InitByDefaultKind(Config config) {
    // The default decides the type, not the value currently held, so a key reads the same way in
    // both modes. Integers are shown as 32-bit and fractions as float.
    switch (KindOf(GetDefaultValue(config))) {
        case ValueKind::Boolean:
            Init<bool>(config);
            break;
        case ValueKind::Int32:
        case ValueKind::Int64:
            Init<int32_t>(config);
            break;
        case ValueKind::Single:
        case ValueKind::Double:
            Init<float>(config);
            break;
        case ValueKind::String:
            Init<std::string>(config);
            break;
        // Without a default, neither label is written.
        case ValueKind::None:
            break;
    }
}

}  // namespace ThirdParty
