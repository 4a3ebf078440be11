/*
 * Supplies a fire's fixed reach and damage from constants and keeps its hit points. Init and
 * ReturnBattleField both fill them up, so a fire lit again starts full.
 */
#include "game/structures/burning_status.h"

#include "engine/core/registry.h"
#include "engine/core/settings.h"
#include "game/structures/structure_constants.h"

namespace HC {

INKFRONT_REGISTER_COMPONENT(BurningStatus);

void BurningStatus::Configure(engine::Settings& settings) {
    ActorStatus::Configure(settings);
    _type = settings.Int("type", _type);
}

void BurningStatus::Init() {
    _curHp = GameDefine::Burning::DefaultHp;
}

float BurningStatus::attackableRange() const {
    return GameDefine::Burning::AttackRange;
}

float BurningStatus::attackTargetRange() const {
    return StructureConstants::BurningAttackTargetRange;
}

// The value is a change, not a new total: from 10000, -5 gives 9995, and +20 after that stops at
// 10000 again.
void BurningStatus::hp(float value) {
    _curHp = engine::Mathf::Clamp(_curHp + value, 0.0f, GameDefine::Burning::DefaultHp);
}

float BurningStatus::attack() const {
    return GameDefine::Burning::DefaultAttack;
}

void BurningStatus::ReturnBattleField() {
    _curHp = GameDefine::Burning::DefaultHp;
}

}  // namespace HC
