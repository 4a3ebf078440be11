/*
 * Holds a cannon's hit points, which start at the tuned maximum.
 */
#include "game/structures/canon_status.h"

#include "engine/core/registry.h"
#include "game/definitions/tuning_option_manager.h"
#include "game/soldiers/tuning_access.h"

namespace HC {

INKFRONT_REGISTER_COMPONENT(CanonStatus);

void CanonStatus::Init() {
    _maxHp = RequireTuning().canonHp();
    _curHp = _maxHp;
}

float CanonStatus::attackableRange() const {
    return GameDefine::Canon::CanonAttackRange;
}

void CanonStatus::hp(float value) {
    // With 10 points left, a value of -25 stops at exactly 0.
    _curHp = engine::Mathf::Clamp(_curHp + value, 0.0f, _maxHp);
}

}  // namespace HC
