/// One row of the configuration listing of the release-build debug overlay: the key's name and
/// its value in the store's current mode.
#pragma once

#include "engine/core/object.h"
#include "services/config/config_data.h"

namespace engine {
class Text;
}

namespace ThirdParty {

class CheckRemoteConfigItem : public engine::Component {
    INKFRONT_COMPONENT(CheckRemoteConfigItem)
  public:
    /// Settings "key", "value": the two text labels.
    void Configure(engine::Settings& settings) override;

    /// Shows the key's name and GetValue<T>(config) as text ("True"/"False" for booleans).
    template <class T>
    void Init(Config config) {
        Show(config, BoxedValue{ConfigData::GetValue<T>(config)});
    }
    /// Init with the T that matches the kind of the key's default; an empty row without one.
    void InitByDefaultKind(Config config);

    engine::Text* key() const { return _key; }
    engine::Text* value() const { return _value; }

  private:
    void Show(Config config, const BoxedValue& value);

    engine::Text* _key = nullptr;
    engine::Text* _value = nullptr;
};

}  // namespace ThirdParty
