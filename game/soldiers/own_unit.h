/// An own unit: only a way to lay out soldiers in a stage. Its soldiers act alone and the unit
/// itself never goes on the field, so every operation does nothing.
#pragma once

#include "game/soldiers/unit_base.h"

namespace HC {

class OwnUnit final : public UnitBase {
  public:
    void Init(UnitStatus*, engine::Transform*, bool) override {}
    void Bind(IBattleEvents*) override {}
    void Bind(IActorViewEvents*) override {}
    void SpawnUnit(engine::Vector2, float, UnitAttackType) override {}
    void BeginUnitState() override {}
    void UpdateFromController() override {}
};

}  // namespace HC
