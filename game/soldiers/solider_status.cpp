/*
 * Gives each soldier kind its fixed combat numbers and keeps the hit points they share. The
 * maximum comes from the tuning in Init, which must run before hit points are used: until then the
 * maximum is 0 and every write clamps to 0. Only the archer adds state of its own, a reach chosen
 * from its side.
 */
#include "game/soldiers/solider_status.h"

#include "engine/core/registry.h"
#include "engine/math/math.h"
#include "game/definitions/tuning_option_manager.h"
#include "game/soldiers/solider_constants.h"
#include "game/soldiers/tuning_access.h"

namespace HC {

namespace Define = GameDefine::Solider;

// With a maximum of 10 and 7 left, writing -3 gives 4, writing 5 gives 10 and writing -20 gives 0.
void SoliderStatus::hp(float value) {
    _curHp = engine::Mathf::Clamp(_curHp + value, 0.0f, _maxHp);
}

// Uses the maximum stored by Init, without reading the tuning again.
void SoliderStatus::ReturnBattleField() {
    _curHp = _maxHp;
}

std::string_view SoliderStatus::attackAnimationTrigger() const {
    return GameDefine::SoliderAnimationTrigger::Attack;
}

void SoliderStatus::Init(UnitSide unitSide) {
    (void)unitSide;
    _maxHp = RequireTuning().soliderHp();
    _curHp = _maxHp;
}

float InfantrySoliderStatus::attackableRange() const {
    return Define::InfantryAttackableRange;
}
float InfantrySoliderStatus::attack() const {
    return Define::DefaultInfantryAttack;
}
int InfantrySoliderStatus::soliderType() const {
    return Define::InfantryType;
}
float InfantrySoliderStatus::scale() const {
    return Define::InfantryScale;
}

float ArcherSoliderStatus::attack() const {
    return Define::DefaultArcherAttack;
}
int ArcherSoliderStatus::soliderType() const {
    return Define::ArcherType;
}
float ArcherSoliderStatus::scale() const {
    return Define::ArcherScale;
}

// The base call sets the hit points; without it an archer would stay at a maximum of 0. Any side
// other than Offence gets the defender's reach.
void ArcherSoliderStatus::Init(UnitSide unitSide) {
    SoliderStatus::Init(unitSide);
    _attackableRange = unitSide == UnitSide::Offence
                           ? Define::ArcherAttackableRange
                           : SoliderConstants::ArcherDefenceAttackableRange;
}

float CavalrySoliderStatus::attackableRange() const {
    return Define::CavalrtAttackableRange;
}
float CavalrySoliderStatus::attack() const {
    return Define::DefaultCavalryAttack;
}
int CavalrySoliderStatus::soliderType() const {
    return Define::CavalryType;
}
float CavalrySoliderStatus::scale() const {
    return Define::CavalryScale;
}

INKFRONT_REGISTER_COMPONENT(InfantrySoliderStatus);
INKFRONT_REGISTER_COMPONENT(ArcherSoliderStatus);
INKFRONT_REGISTER_COMPONENT(CavalrySoliderStatus);

}  // namespace HC
