#include "game/soldiers/enemy_unit.h"

#include "engine/core/errors.h"
#include "engine/core/object.h"
#include "game/soldiers/solider.h"
#include "game/soldiers/unit_status.h"

namespace HC {

void EnemyUnit::Init(UnitStatus* unitStatus, engine::Transform* castleTransform,
                     bool isBattleField) {
    (void)castleTransform;
    if (_soliderList.empty()) {
        const std::string name = unitStatus ? unitStatus->gameObject()->name() : "(no status)";
        throw engine::GameError("unit template '" + name + "' holds no soldiers");
    }
    _proceedStraight = std::make_unique<ProceedStraight>(_soliderList);
    _currentState = _proceedStraight.get();
    _isBattleField = isBattleField;
}

void EnemyUnit::Bind(IBattleEvents* battleEvents) {
    if (_proceedStraight) _proceedStraight->Bind(battleEvents);
}

void EnemyUnit::SpawnUnit(engine::Vector2 spawnPosition, float rotationZ,
                          UnitAttackType unitAttackType) {
    (void)unitAttackType;
    _isBattleField = true;
    _viewEvents->OnDisplayActor(true, rotationZ,
                                engine::Vector3(spawnPosition.x, spawnPosition.y, 0));
    for (Solider* solider : _soliderList)
        solider->BeginBattleField(solider->viewTransform()->position(), false);
    BeginUnitState();
}

void EnemyUnit::BeginUnitState() {
    if (_currentState) _currentState->BeginUnitState();
}

void EnemyUnit::UpdateFromController() {
    if (_currentState) _currentState->UpdateState();
    // Back to the pool once its last soldier is gone and hidden: a unit spawned again while a
    // soldier still plays its death would show that soldier where it died, not in the layout.
    if (!IsBattleFieldSoliders() && !IsDyingSoliders()) _isBattleField = false;
}

}  // namespace HC
