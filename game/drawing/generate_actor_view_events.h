/// What a generate button's model tells its view.
#pragma once

#include "game/soldiers/actor_interfaces.h"

namespace HC {

/// Implemented by GenerateView. The affordability goes through the IActorViewEvents part
/// (OnDisplayActor, with the rotation and position unused).
class IGenerateActorViewEvents : public IActorViewEvents {
  public:
    /// Shows or hides the selection frame.
    virtual void OnDisplayFrame(bool isDisplay) = 0;
    /// Shows or hides the field-limit mark.
    virtual void OnDisplayMaxGenerateFrame(bool isDisplay) = 0;
};

}  // namespace HC
