/// The enemy unit's behaviour: cutting the player's drawable region just ahead of the unit's
/// lowest soldier (the one furthest down the field) while the unit advances.
#pragma once

#include <vector>

#include "game/soldiers/actor_interfaces.h"

namespace HC {

class IBattleEvents;
class Solider;

class ProceedStraight final : public IUnitState {
  public:
    /// `soliderList` is the unit's own list (not copied); its first soldier starts as the
    /// lowest. The list must not be empty.
    explicit ProceedStraight(const std::vector<Solider*>& soliderList);

    void Bind(IBattleEvents* battleEvents) { _battleEvents = battleEvents; }
    void BeginUnitState() override { _isUpdate = true; }
    bool isUpdate() const override { return _isUpdate; }
    void UpdateState() override;

    Solider* lowerSolider() const { return _lowerSolider; }

  private:
    void FindLowerSolider();

    const std::vector<Solider*>& _soliderList;
    Solider* _lowerSolider;
    IBattleEvents* _battleEvents = nullptr;
    bool _isUpdate = false;
};

}  // namespace HC
