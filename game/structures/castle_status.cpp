/*
 * Gives a castle its starting hit points and its army's size, then keeps each later change in
 * range.
 */
#include "game/structures/castle_status.h"

#include "engine/core/errors.h"
#include "engine/core/registry.h"
#include "game/structures/structure_constants.h"

namespace HC {

INKFRONT_REGISTER_COMPONENT(CastleStatus);

void CastleStatus::Init(ArmyType armyType, bool isBattleField) {
    (void)isBattleField;
    _curHp = GameDefine::Castle::DefaultHp;
    const float size = armyType == ArmyType::Own ? StructureConstants::OwnCastleScaleRange
                                                 : StructureConstants::EnemyCastleScaleRange;
    // Both ranges take the same number, so a castle is attacked from exactly its size.
    _scaleRange = size;
    _attackTargetRange = size;
}

void CastleStatus::hp(float value) {
    // A change, not a new total: from 2000, hp(-300) leaves 1700, and hp(-5000) stops at 0.
    _curHp = engine::Mathf::Clamp(_curHp + value, 0.0f, GameDefine::Castle::DefaultHp);
}

float CastleStatus::attack() const {
    throw engine::NotImplementedError("CastleStatus.attack: castles do not attack");
}

}  // namespace HC
