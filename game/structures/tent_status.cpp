/*
 * Keeps a tent's hit points within their limits and supplies its sizes and spawn base. Configure
 * reads the settings, while the hit points are filled separately by Init.
 */
#include "game/structures/tent_status.h"

#include "engine/core/errors.h"
#include "engine/core/registry.h"
#include "engine/core/settings.h"
#include "game/structures/structure_constants.h"

namespace HC {

INKFRONT_REGISTER_COMPONENT(TentStatus);

void TentStatus::Configure(engine::Settings& settings) {
    ActorStatus::Configure(settings);
    // The member's initial value doubles as the default. Zero is accepted and gives intervals
    // between 0 and 1 second.
    _unitSpawnFramePerSec = settings.Float("unitSpawnFramePerSec", _unitSpawnFramePerSec);
    if (_unitSpawnFramePerSec < 0) {
        settings.Fail("unitSpawnFramePerSec", "a spawn interval cannot be negative");
    }
}

void TentStatus::Init(bool isBattleField) {
    (void)isBattleField;
    _curHp = GameDefine::Tent::DefaultHp;
}

float TentStatus::scaleRange() const {
    return StructureConstants::TentScaleRange;
}

float TentStatus::attackTargetRange() const {
    return StructureConstants::TentAttackTargetRange;
}

void TentStatus::hp(float value) {
    // With 990 points, adding 50 stops at 1000.
    _curHp = engine::Mathf::Clamp(_curHp + value, 0.0f, GameDefine::Tent::DefaultHp);
}

float TentStatus::attack() const {
    throw engine::NotImplementedError("TentStatus.attack: tents do not attack");
}

}  // namespace HC
