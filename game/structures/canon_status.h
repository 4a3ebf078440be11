/// The status component of a cannon: its army (a template setting) and hit points.
#pragma once

#include "game/soldiers/actor_status.h"

namespace HC {

/// Sits on the cannon's scene object beside its CanonView. A cannon's damage is the landing
/// damage of its shots, not an attack of its own.
class CanonStatus final : public ActorStatus {
    INKFRONT_COMPONENT(CanonStatus)

    /// Full hit points from the level's tuning ("CanonHp", default 300). Throws
    /// engine::GameError when the scene has no TuningOptionManager.
    void Init();

    ActorType actorType() const override { return ActorType::Cannon; }
    /// 0.9: the farthest a shot lands from the cannon.
    float attackableRange() const override;
    float scaleRange() const override { return 0; }
    float attackTargetRange() const override { return 0; }
    /// Adds `value` (damage is written negated), clamped to [0, maximum].
    void hp(float value) override;
    float hp() const override { return _curHp; }
    float attack() const override { return 0; }
    /// Full hit points again.
    void ReturnBattleField() override { _curHp = _maxHp; }

    float maxHp() const { return _maxHp; }
    /// The kind of cannon the manager's look-ups ask for; every cannon is kind 0.
    int type() const { return _type; }

  private:
    float _maxHp = 0;
    int _type = 0;
};

}  // namespace HC
