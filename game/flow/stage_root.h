/// The root view that parents the stage; it holds the stage's StageView.
#pragma once

#include "game/frame/base_root_view.h"

namespace HC {

class StageView;

class StageRoot final : public BaseRootView {
    INKFRONT_COMPONENT(StageRoot)
  public:
    void Init(StageView* view) { _stageView = view; }
    StageView* stageView() const { return _stageView; }
    void UpdateFromController(int currentFrame) override { (void)currentFrame; }

  private:
    StageView* _stageView = nullptr;
};

}  // namespace HC
