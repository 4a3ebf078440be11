/// The result screen: the success view after a win, the lose view after a loss.
#pragma once

#include "game/frame/base_root_view.h"

namespace HC {

class SuccessView;
class LoseView;
class IResultModelAllWatcher;

class ResultUIRoot final : public BaseRootView {
    INKFRONT_COMPONENT(ResultUIRoot)
  public:
    void Configure(engine::Settings& settings) override;
    /// Stage set-up: hides the result screen.
    void Init();
    void Bind(IResultModelAllWatcher* watchers);
    void SetResult(bool isClear);
    void UpdateFromController(int currentFrame) override;

  private:
    SuccessView* _successView = nullptr;
    LoseView* _loseView = nullptr;
    IResultModelAllWatcher* _watchers = nullptr;
};

}  // namespace HC
