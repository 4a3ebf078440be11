/// A unit template's settings: the side and attack type given to every soldier of the unit.
/// The three kinds add nothing; they tell which kind of soldiers the template holds.
///
/// Template settings: "unitSide" ("Defence", "Offence", "CastleDefence", "TentDefence") and
/// "unitAttackType" ("StraightAttack", "CastleAttack", "AmbushAttack").
#pragma once

#include "engine/core/object.h"
#include "game/definitions/game_enums.h"

namespace HC {

class UnitStatus : public engine::Component {
  public:
    UnitSide unitSide() const { return _unitSide; }
    UnitAttackType unitAttackType() const { return _unitAttackType; }
    void Configure(engine::Settings& settings) override;

  protected:
    UnitSide _unitSide = UnitSide::Offence;
    UnitAttackType _unitAttackType = UnitAttackType::StraightAttack;
};

class InfantryUnitStatus final : public UnitStatus {
    INKFRONT_COMPONENT(InfantryUnitStatus)
};

class ArcherUnitStatus final : public UnitStatus {
    INKFRONT_COMPONENT(ArcherUnitStatus)
};

class CavalryUnitStatus final : public UnitStatus {
    INKFRONT_COMPONENT(CavalryUnitStatus)
};

}  // namespace HC
