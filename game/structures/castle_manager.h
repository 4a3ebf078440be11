/// Finds the castles by army and by scene object, applies landing cannonballs to the enemy
/// castle and runs the enemy castle's spawn timer.
#pragma once

#include <memory>
#include <vector>

#include "engine/math/math.h"
#include "game/definitions/game_enums.h"

namespace engine {
class SceneObject;
}

namespace HC {

class Castle;
class IBattleEvents;

/// One per level, held by the model holder; owns its castles. Look-ups return the first match
/// in stage order.
class CastleManager {
  public:
    CastleManager();
    ~CastleManager();
    CastleManager(const CastleManager&) = delete;
    CastleManager& operator=(const CastleManager&) = delete;

    /// Appends and takes ownership; returns the castle.
    Castle* AddCastle(std::unique_ptr<Castle> castle);
    /// Binds every castle.
    void Bind(IBattleEvents* battleEvents);
    /// The first castle of the army; throws engine::GameError when there is none.
    Castle* GetCastle(ArmyType armyType) const;
    /// The first castle of the other army: the one soldiers of `armyType` attack.
    Castle* GetAttackCastle(ArmyType armyType) const;
    /// The castle whose view is the given object (a castle body a soldier touched); throws
    /// engine::GameError when no castle has it.
    Castle* GetCastle(const engine::SceneObject* caslteObject) const;
    /// Written every frame by the play loop: may the enemy spawn more units now?
    void UpdateCheckCanSpawnUnit(bool canSpawnUnit);
    /// Spawn timers of the enemy castles that stand, while spawning is allowed.
    void UpdateFromController();
    /// A cannonball landed at `landingCanonPosition`: the enemy castle within its size plus the
    /// blast takes the tuning cannon attack.
    void CheckLandingCanonDamage(engine::Vector2 landingCanonPosition);

    const std::vector<Castle*>& castleList() const { return _castleList; }
    bool canSpawnEnemyUnit() const { return _canSpawnEnemyUnit; }

  private:
    std::vector<std::unique_ptr<Castle>> _castles;
    std::vector<Castle*> _castleList;
    bool _canSpawnEnemyUnit = false;
};

}  // namespace HC
