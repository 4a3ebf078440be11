/// The success and lose views of the result screen, one button each.
#pragma once

#include "engine/core/object.h"

namespace engine {
class Button;
}

namespace HC {

class IResultModelAllWatcher;

class SuccessView final : public engine::Component {
    INKFRONT_COMPONENT(SuccessView)
  public:
    void Configure(engine::Settings& settings) override;
    void Init() {}
    /// The success button leads to the next stage.
    void Bind(IResultModelAllWatcher* watcher);

  private:
    engine::Button* _successButton = nullptr;
};

class LoseView final : public engine::Component {
    INKFRONT_COMPONENT(LoseView)
  public:
    void Configure(engine::Settings& settings) override;
    void Init() {}
    /// The retry button plays the same stage again.
    void Bind(IResultModelAllWatcher* watcher);
    void UpdateFromController() {}

  private:
    engine::Button* _retryButton = nullptr;
};

}  // namespace HC
