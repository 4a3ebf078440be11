/// The loading scene's component: waits for the service object and, when the device has
/// network access, for the first remote-configuration fetch, then loads the battle scene.
#pragma once

#include <string>

#include "engine/core/coroutine.h"
#include "engine/core/object.h"

namespace HyperCasualTemplate {

class Loading final : public engine::Component {
    INKFRONT_COMPONENT(Loading)
  public:
    void Configure(engine::Settings& settings) override;
    const std::string& nextSceneName() const { return _nextSceneName; }

  protected:
    void Start() override;

  private:
    engine::Coroutine WaitAndLoad();
    std::string _nextSceneName = "Main";
};

}  // namespace HyperCasualTemplate
