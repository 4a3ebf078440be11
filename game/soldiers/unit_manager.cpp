/*
 * Keeps the stage's units in two lists of the same order, one that owns them and one of plain
 * pointers for loops and callers. Calls are passed on to the units, in part only to those on the
 * field.
 */
#include "game/soldiers/unit_manager.h"

#include "engine/core/engine.h"
#include "game/soldiers/unit_base.h"

namespace HC {

UnitManager::UnitManager() = default;
UnitManager::~UnitManager() = default;

UnitBase* UnitManager::AddUnit(std::unique_ptr<UnitBase> unit) {
    // The plain pointer is taken first, because the move on the next line leaves `unit` null.
    _unitList.push_back(unit.get());
    _units.push_back(std::move(unit));
    // Room for every unit is set aside now, so GetSpawnUnit can fill the list without growing it.
    _spawnCandidates.reserve(_unitList.size());
    return _unitList.back();
}

void UnitManager::Bind(IBattleEvents* battleEvents) {
    for (UnitBase* unit : _unitList) unit->Bind(battleEvents);
}

void UnitManager::BeginUnitState() {
    for (UnitBase* unit : _unitList)
        if (unit->isBattleField()) unit->BeginUnitState();
}

void UnitManager::UpdateFromController() {
    for (UnitBase* unit : _unitList)
        if (unit->isBattleField()) unit->UpdateFromController();
}

UnitBase* UnitManager::GetSpawnUnit() {
    _spawnCandidates.clear();
    for (UnitBase* unit : _unitList)
        if (!unit->isBattleField()) _spawnCandidates.push_back(unit);
    if (_spawnCandidates.empty()) return nullptr;
    const int count = static_cast<int>(_spawnCandidates.size());
    // The upper bound has to be exclusive: 3 candidates have the indexes 0 to 2.
    return _spawnCandidates[engine::Engine::Current().random().Range(0, count)];
}

}  // namespace HC
