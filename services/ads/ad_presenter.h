/// Wires the ad model's events to the ad controller: banner visibility, back-off retries after
/// failed loads, and a fresh load after a full-screen ad ends.
#pragma once

#include "engine/core/object.h"

namespace ThirdParty {

class AdModel;
class AdController;

class AdPresenter : public engine::Component {
    INKFRONT_COMPONENT(AdPresenter)
  public:
    /// Adds the reactions; called once during start-up, before any other listener is added.
    void Init();

    void Configure(engine::Settings& settings) override;

  private:
    AdModel* _model = nullptr;
    AdController* _controller = nullptr;
};

}  // namespace ThirdParty
