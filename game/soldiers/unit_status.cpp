/*
 * Reads a unit's side and attack type from its template settings. The three registered kinds share
 * this one Configure, so a setting added here reaches all of them.
 */
#include "game/soldiers/unit_status.h"

#include "engine/core/registry.h"
#include "game/soldiers/enum_setting.h"

namespace HC {

void UnitStatus::Configure(engine::Settings& settings) {
    _unitSide = ReadEnumSetting(settings, "unitSide", _unitSide);
    _unitAttackType = ReadEnumSetting(settings, "unitAttackType", _unitAttackType);
}

INKFRONT_REGISTER_COMPONENT(InfantryUnitStatus);
INKFRONT_REGISTER_COMPONENT(ArcherUnitStatus);
INKFRONT_REGISTER_COMPONENT(CavalryUnitStatus);

}  // namespace HC
