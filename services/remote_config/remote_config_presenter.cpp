/*
 * Connects the model's fetch status event to the controller, which closes the loop from a finished
 * fetch to the configuration store.
 */
#include "services/remote_config/remote_config_presenter.h"

#include "engine/core/registry.h"
#include "engine/core/settings.h"
#include "services/remote_config/remote_config_controller.h"
#include "services/remote_config/remote_config_model.h"

namespace ThirdParty {

INKFRONT_REGISTER_COMPONENT(RemoteConfigPresenter);

void RemoteConfigPresenter::Configure(engine::Settings& settings) {
    _model = settings.Ref<RemoteConfigModel>("model");
    _controller = settings.Ref<RemoteConfigController>("controller");
}

void RemoteConfigPresenter::Init() {
    // Unset references mean the components beside this one.
    if (!_model) _model = GetComponent<RemoteConfigModel>();
    if (!_controller) _controller = GetComponent<RemoteConfigController>();
    RemoteConfigController* controller = _controller;
    // Every call adds another listener, so Init should run once; the controller's Initialize
    // guards its call with a flag. The lambda captures the controller, not this presenter, and the
    // controller must outlive the event's use.
    _model->OnLastFetchStatus.AddListener(
        [controller](LastFetchStatus status) { controller->SetRemoteValue(status); });
}

}  // namespace ThirdParty
