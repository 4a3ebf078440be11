#pragma once

#include "game/definitions/game_define.h"

namespace HC {

/// Fires triggers on the global state machine (implemented by Main).
class IControllerChanger {
  public:
    virtual ~IControllerChanger() = default;
    /// The old controller's exit and the new one's enter run before this returns.
    virtual void ChangeGlobalState(GameDefine::GlobalStateTrigger trigger) = 0;
};

}  // namespace HC
