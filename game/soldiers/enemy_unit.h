/// An enemy unit: spawned from the pool by a castle or tent, it places its soldiers in the
/// template's layout and cuts the player's drawable region ahead of itself. It returns to the
/// pool once all its soldiers have left the field and finished dying.
#pragma once

#include <memory>

#include "game/soldiers/proceed_straight.h"
#include "game/soldiers/unit_base.h"

namespace HC {

class EnemyUnit final : public UnitBase {
  public:
    /// Creates its behaviour over the soldier list. Throws GameError naming the unit template
    /// when the unit holds no soldiers.
    void Init(UnitStatus* unitStatus, engine::Transform* castleTransform,
              bool isBattleField) override;
    void Bind(IBattleEvents* battleEvents) override;
    void Bind(IActorViewEvents* viewEvents) override { _viewEvents = viewEvents; }
    /// The attack type is not used: the soldiers march by the one they were created with.
    void SpawnUnit(engine::Vector2 spawnPosition, float rotationZ,
                   UnitAttackType unitAttackType) override;
    void BeginUnitState() override;
    void UpdateFromController() override;

    const ProceedStraight* proceedStraight() const { return _proceedStraight.get(); }

  private:
    std::unique_ptr<ProceedStraight> _proceedStraight;
    IUnitState* _currentState = nullptr;
};

}  // namespace HC
