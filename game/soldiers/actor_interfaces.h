/// The small interfaces every actor of the battle shares: the damage target seen by attackers,
/// the behaviour objects an actor runs one at a time, and the upward events from statuses,
/// animations and views.
///
/// Implementers are owned elsewhere (models by their managers, views by their scene objects);
/// whoever holds one of these interfaces holds a plain pointer, valid until the scene is replaced.
#pragma once

#include <string_view>

#include "engine/core/object.h"
#include "engine/math/math.h"

namespace HC {

class ActorStatus;

/// Something on the battlefield that can be attacked: a soldier, castle, tent, cannon or fire.
class IActorBase {
  public:
    virtual ~IActorBase() = default;
    /// True while the actor stands on the field (placed and not destroyed).
    virtual bool isBattleField() const = 0;
    /// The moving, turning transform whose position is the actor's position.
    virtual engine::Transform* viewTransform() const = 0;
    virtual ActorStatus* actorStatus() const = 0;
    /// One blow of `damage` hit points; the actor decides whether it takes it.
    virtual void DamageFromActor(float damage) = 0;
};

/// A behaviour object that an actor owns and runs while it is the current one.
class IActorUpdateState {
  public:
    virtual ~IActorUpdateState() = default;
    virtual bool isUpdate() const = 0;
    /// One frame of the behaviour; does nothing while isUpdate() is false.
    virtual void UpdateState() = 0;
};

/// The five soldier behaviours (stay place, march, battle, killed, settlement).
class ISoliderState : public IActorUpdateState {};

/// The behaviour of an enemy unit.
class IUnitState : public IActorUpdateState {
  public:
    virtual void BeginUnitState() = 0;
};

/// What a soldier's battle behaviour tells its soldier.
class ISoliderEvents {
  public:
    virtual ~ISoliderEvents() = default;
    virtual void BeginMarch() = 0;
    /// The partner left the field: attackers march on, defenders walk back to their spot.
    virtual void KilledPartherActor() = 0;
};

/// Hit points changed, as a fraction of the maximum (castle and cannon bars).
class IActorStatusEvents {
  public:
    virtual ~IActorStatusEvents() = default;
    virtual void OnHpGaugeValue(float gaugeValue) = 0;
};

/// Fires an animation trigger on an actor's view. With possibleRepeat false a trigger equal to
/// the last one fired is not fired again.
class IActorAnimationEvents {
  public:
    virtual ~IActorAnimationEvents() = default;
    virtual void OnPlayAnimation(std::string_view animationTrigger, bool possibleRepeat) = 0;
};

/// The model's animation events, as the soldier receives them.
class ISoliderAnimationEvents {
  public:
    virtual ~ISoliderAnimationEvents() = default;
    /// The moment a blow lands in the attack animation.
    virtual void OnAttackAnimation() = 0;
    /// The end of the death (or defeat) animation.
    virtual void OnDestructionAnimation() = 0;
};

/// Shows or hides an actor's scene object at a place.
class IActorViewEvents {
  public:
    virtual ~IActorViewEvents() = default;
    virtual void OnDisplayActor(bool isDisplay, float rotatinZ, engine::Vector3 diplayPosition) = 0;
};

/// A soldier's view: also re-parented onto rafts and back.
class ISoliderViewEvents : public IActorViewEvents {
  public:
    virtual void SetParent(engine::Transform* parent) = 0;
    virtual void SetActorRootParent() = 0;
};

}  // namespace HC
