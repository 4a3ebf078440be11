/// The status component of a cannonball object: its army (a template setting) and the blast it
/// stands for. A ball cannot be hurt and has no hit points.
#pragma once

#include "game/soldiers/actor_status.h"

namespace HC {

class BulletStatus final : public ActorStatus {
    INKFRONT_COMPONENT(BulletStatus)

    /// A ball belongs to its cannon.
    ActorType actorType() const override { return ActorType::Cannon; }
    /// The blast around the landing point (0.3).
    float attackableRange() const override;
    float scaleRange() const override { return 0; }
    float attackTargetRange() const override { return 0; }
    /// Ignored: a ball cannot be hurt.
    void hp(float value) override { (void)value; }
    float hp() const override { return 0; }
    /// 0: the landing damage is the tuning cannon attack, applied by the managers.
    float attack() const override { return 0; }
};

}  // namespace HC
