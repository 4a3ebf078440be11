/// The base of every scene root: a component that holds one family of scene objects and is
/// driven by the current controller rather than by the engine's frame.
#pragma once

#include "engine/core/object.h"

namespace HC {

class BaseRootView : public engine::Component {
  public:
    /// Called by the controller each frame with its frame counter (1 in its first frame).
    virtual void UpdateFromController(int currentFrame) = 0;
    virtual void LateUpdateFromController() {}
    virtual void FixedUpdateFromController() {}
};

}  // namespace HC
