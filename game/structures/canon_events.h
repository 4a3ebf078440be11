/// The interfaces inside a cannon: its behaviours, what its battle behaviour and its animation
/// relay tell it.
#pragma once

#include "engine/math/math.h"
#include "game/soldiers/actor_interfaces.h"

namespace HC {

/// The three cannon behaviours (waiting, battle, destruction).
class ICanonState : public IActorUpdateState {};

/// Implemented by Canon, called by its CanonBattle.
class ICanonEvents {
  public:
    virtual ~ICanonEvents() = default;
    /// The shot is fired toward `landingPosition`; it lands at the animation's shot event.
    virtual void OnFire(engine::Vector2 landingPosition) = 0;
    /// Back to waiting (the partner died before the shot).
    virtual void BeginStayPlace() = 0;
};

/// Implemented by Canon, called by the CanonAnimation of the look in use.
class ICanonAnimationEvents {
  public:
    virtual ~ICanonAnimationEvents() = default;
    /// The shot moment of the attack animation.
    virtual void OnFireAnimation() = 0;
    /// The end of the defeat animation.
    virtual void OnDestructionAnimation() = 0;
};

}  // namespace HC
