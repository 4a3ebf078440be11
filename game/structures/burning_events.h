/// The interfaces inside a fire: its behaviour and what that behaviour tells the view.
#pragma once

#include "game/soldiers/actor_interfaces.h"

namespace HC {

/// The fire's behaviour (burning).
class IBurningState : public IActorUpdateState {};

/// Implemented by BurningView: shown and hidden like every actor view, and sized.
class IBurningViewEvents : public IActorViewEvents {
  public:
    /// The fire's uniform size factor.
    virtual void ChangeScale(float scaleSize) = 0;
};

}  // namespace HC
