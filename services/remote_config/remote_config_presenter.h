/// Wires the remote-configuration model's events to its controller.
#pragma once

#include "engine/core/object.h"

namespace ThirdParty {

class RemoteConfigModel;
class RemoteConfigController;

class RemoteConfigPresenter : public engine::Component {
    INKFRONT_COMPONENT(RemoteConfigPresenter)
  public:
    /// Adds the controller's SetRemoteValue as listener of the model's OnLastFetchStatus.
    void Init();

    void Configure(engine::Settings& settings) override;

  private:
    RemoteConfigModel* _model = nullptr;
    RemoteConfigController* _controller = nullptr;
};

}  // namespace ThirdParty
