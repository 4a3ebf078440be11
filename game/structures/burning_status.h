/// The status component of a fire: its reach, damage per frame and (unused) hit points.
#pragma once

#include "game/soldiers/actor_status.h"

namespace HC {

/// Sits on the fire's scene object beside its BurningView. Settings: "armyType" and "type" (a
/// kind number that has no effect on which fire is taken).
class BurningStatus final : public ActorStatus {
    INKFRONT_COMPONENT(BurningStatus)

    void Configure(engine::Settings& settings) override;
    /// Full hit points (10000).
    void Init();

    ActorType actorType() const override { return ActorType::Burning; }
    /// 1: the reach against tents, to which their size is added.
    float attackableRange() const override;
    float scaleRange() const override { return 0; }
    /// 0.25: the reach against enemy soldiers.
    float attackTargetRange() const override;
    /// Adds `value`, clamped to [0, 10000].
    void hp(float value) override;
    float hp() const override { return _curHp; }
    /// 5: the damage per frame.
    float attack() const override;
    /// Full hit points again.
    void ReturnBattleField() override;

    int type() const { return _type; }

  private:
    int _type = 0;
};

}  // namespace HC
