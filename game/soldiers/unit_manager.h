/// Holds every unit of the stage: the stage's own units, its enemy units and the pooled enemy
/// units, in that order. Owns them until the scene is replaced.
#pragma once

#include <memory>
#include <vector>

namespace HC {

class IBattleEvents;
class UnitBase;

class UnitManager {
  public:
    UnitManager();
    ~UnitManager();
    UnitManager(const UnitManager&) = delete;
    UnitManager& operator=(const UnitManager&) = delete;

    /// Appends and takes ownership; returns the unit.
    UnitBase* AddUnit(std::unique_ptr<UnitBase> unit);
    void Bind(IBattleEvents* battleEvents);
    /// Starts the behaviour of every unit on the field.
    void BeginUnitState();
    /// Updates every unit on the field.
    void UpdateFromController();
    /// A random unit that is not on the field (the engine's random), or null when all are.
    /// Own units count as candidates: spawning one places nothing.
    UnitBase* GetSpawnUnit();

    const std::vector<UnitBase*>& unitList() const { return _unitList; }

  private:
    std::vector<std::unique_ptr<UnitBase>> _units;
    std::vector<UnitBase*> _unitList;
    std::vector<UnitBase*> _spawnCandidates;  // reused by GetSpawnUnit: no allocation per call
};

}  // namespace HC
