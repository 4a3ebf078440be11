/// The root of the drawn line's view.
#pragma once

#include "game/frame/base_root_view.h"

namespace HC {

class DrawLine;
class DrawLineView;

class DrawRoot : public BaseRootView {
    INKFRONT_COMPONENT(DrawRoot)
  public:
    /// Fails the template or scene that holds no DrawLineView below this root.
    void Configure(engine::Settings& settings) override;
    /// Finds the DrawLineView below this root (inactive ones included) and binds it to the
    /// drawn line model. Throws engine::GameError when there is none.
    void Init(DrawLine* drawLine);

    DrawLineView* drawLineView() const { return _drawLineView; }

    void UpdateFromController(int currentFrame) override;

  private:
    DrawLineView* _drawLineView = nullptr;
};

}  // namespace HC
