/// The status component of every actor (soldiers, castles, tents, cannons, bullets, fires):
/// its army, hit points, reach values and attack.
#pragma once

#include "engine/core/object.h"
#include "game/definitions/game_define.h"

namespace engine {
class Settings;
}

namespace HC {

/// Abstract: every actor kind derives its own status. The army is a template setting
/// ("armyType": "Own" or "Enemy") and is never changed by code.
class ActorStatus : public engine::Component {
  public:
    ArmyType armyType() const { return _armyType; }

    virtual ActorType actorType() const = 0;
    /// How close the actor must be to its partner to strike.
    virtual float attackableRange() const = 0;
    /// The actor's size: a soldier fighting it adds all (castle) or half (tent) of it to its reach.
    virtual float scaleRange() const = 0;
    /// Extra distance at which soldiers notice this actor as a target.
    virtual float attackTargetRange() const = 0;
    virtual void hp(float value) = 0;
    virtual float hp() const = 0;
    /// Damage of one blow before coefficients.
    virtual float attack() const = 0;
    /// Restores the status when the actor is placed again.
    virtual void ReturnBattleField() {}

    /// Reads "armyType". Derived statuses that read more settings call this first.
    void Configure(engine::Settings& settings) override;

  protected:
    ArmyType _armyType = ArmyType::Own;
    float _curHp = 0;
};

}  // namespace HC
