/// The status component of a castle: its army (a template setting), hit points and size.
#pragma once

#include "game/soldiers/actor_status.h"

namespace HC {

/// Sits on the castle's scene object beside its CastleView. Castles do not attack.
class CastleStatus final : public ActorStatus {
    INKFRONT_COMPONENT(CastleStatus)

    /// Full hit points (2000) and the size of the army's castle. The flag is not used.
    void Init(ArmyType armyType, bool isBattleField);

    ActorType actorType() const override { return ActorType::Castle; }
    float attackableRange() const override { return 0; }
    /// 1.825 for the player's castle, 1.5 for the enemy's.
    float scaleRange() const override { return _scaleRange; }
    /// The same as scaleRange.
    float attackTargetRange() const override { return _attackTargetRange; }
    /// Adds `value` (damage is written negated), clamped to [0, 2000].
    void hp(float value) override;
    float hp() const override { return _curHp; }
    /// Throws engine::NotImplementedError: castles do not attack.
    float attack() const override;

  private:
    float _scaleRange = 0;
    float _attackTargetRange = 0;
};

}  // namespace HC
