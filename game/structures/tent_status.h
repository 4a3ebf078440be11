/// The status component of a tent: its army (a template setting), hit points, size and the
/// base of its spawn interval.
#pragma once

#include "game/soldiers/actor_status.h"

namespace HC {

/// Sits on the tent's scene object beside its TentView. Tents do not attack.
/// Settings: "armyType" and "unitSpawnFramePerSec" (seconds, default 3.5).
class TentStatus final : public ActorStatus {
    INKFRONT_COMPONENT(TentStatus)

    void Configure(engine::Settings& settings) override;
    /// Full hit points (1000). The flag is not used.
    void Init(bool isBattleField);

    ActorType actorType() const override { return ActorType::Tent; }
    float attackableRange() const override { return 0; }
    float scaleRange() const override;
    float attackTargetRange() const override;
    /// Adds `value` (damage is written negated), clamped to [0, 1000].
    void hp(float value) override;
    float hp() const override { return _curHp; }
    /// Throws engine::NotImplementedError: tents do not attack.
    float attack() const override;

    /// Spawn countdowns run from this many seconds to one second more.
    float unitSpawnFramePerSec() const { return _unitSpawnFramePerSec; }

  private:
    float _unitSpawnFramePerSec = GameDefine::Castle::EnemyUnitSpawnFramePerSec;
};

}  // namespace HC
