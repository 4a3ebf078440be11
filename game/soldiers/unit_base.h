/// A unit: a group of soldiers laid out together in one template and placed together.
///
/// Owned by the UnitManager from stage set-up until the scene is replaced. Its soldier list
/// holds non-owning pointers (the SoliderManager owns the soldiers).
#pragma once

#include <vector>

#include "engine/math/math.h"
#include "game/definitions/game_enums.h"

namespace engine {
class Transform;
}

namespace HC {

class IActorViewEvents;
class IBattleEvents;
class Solider;
class UnitStatus;

class UnitBase {
  public:
    UnitBase() = default;
    virtual ~UnitBase() = default;
    UnitBase(const UnitBase&) = delete;
    UnitBase& operator=(const UnitBase&) = delete;

    virtual void Init(UnitStatus* unitStatus, engine::Transform* castleTransform,
                      bool isBattleField) = 0;
    virtual void Bind(IBattleEvents* battleEvents) = 0;
    virtual void Bind(IActorViewEvents* viewEvents) = 0;
    /// Shows the unit at the spawn point, turned by `rotationZ` degrees, and starts its soldiers.
    virtual void SpawnUnit(engine::Vector2 spawnPosition, float rotationZ,
                           UnitAttackType unitAttackType) = 0;
    virtual void BeginUnitState() = 0;
    virtual void UpdateFromController() = 0;

    /// Appends a soldier (stage set-up, in the order of the soldier views in the template).
    void AddSolider(Solider* solider) { _soliderList.push_back(solider); }
    /// At least one soldier of the unit is on the field.
    bool IsBattleFieldSoliders() const;
    /// At least one soldier of the unit still plays its death.
    bool IsDyingSoliders() const;

    const std::vector<Solider*>& soliderList() const { return _soliderList; }
    bool isBattleField() const { return _isBattleField; }

  protected:
    IActorViewEvents* _viewEvents = nullptr;
    std::vector<Solider*> _soliderList;
    bool _isBattleField = false;
};

}  // namespace HC
