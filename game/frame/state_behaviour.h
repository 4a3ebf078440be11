/// The component base of the behaviours that serve the states of a StateMachine.
#pragma once

#include "engine/core/object.h"

namespace HC {

/// A behaviour serves the state whose name its class name carries (see StateMachine). The
/// machine calls these operations on the main thread; each does nothing by default.
class StateBehaviour : public engine::Component {
  public:
    virtual void OnStateEnter() {}
    virtual void OnStateFrameUpdate() {}
    virtual void OnStateFrameLateUpdate() {}
    virtual void OnStateFrameFixedUpdate() {}
    virtual void OnStateExit() {}
};

}  // namespace HC
