/*
 * Holds the service's state and announces changes to it; the setters raise their event
 * synchronously, so listeners finish before the setter returns.
 */
#include "services/remote_config/remote_config_model.h"

#include "engine/core/registry.h"
#include "engine/core/settings.h"

namespace ThirdParty {

INKFRONT_REGISTER_COMPONENT(RemoteConfigModel);

void RemoteConfigModel::Configure(engine::Settings& settings) {
    _sessionTimeoutDuration = settings.Int("sessionTimeoutDuration", _sessionTimeoutDuration);
}

void RemoteConfigModel::lastFetchStatus(LastFetchStatus value) {
    // Stored first, so a listener that reads the model sees the new value.
    _lastFetchStatus = value;
    OnLastFetchStatus.Invoke(value);
}

void RemoteConfigModel::isFetchDone(bool value) {
    _isFetchDone = value;
    OnIsFetchDone.Invoke(value);
}

}  // namespace ThirdParty
