/*
 * Registers the cannonball's status component and takes its blast reach from the game definitions.
 */
#include "game/structures/bullet_status.h"

#include "engine/core/registry.h"

namespace HC {

INKFRONT_REGISTER_COMPONENT(BulletStatus);

float BulletStatus::attackableRange() const {
    return GameDefine::Canon::BulletAttackRange;
}

}  // namespace HC
