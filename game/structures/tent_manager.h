/// Runs the enemy tents' spawn timers and applies landing cannonballs to the tents.
#pragma once

#include <memory>
#include <vector>

#include "engine/math/math.h"

namespace HC {

class IBattleEvents;
class Tent;

/// One per level, held by the model holder; owns its tents. `tentList` is shared read-only
/// with the play loop.
class TentManager {
  public:
    TentManager();
    ~TentManager();
    TentManager(const TentManager&) = delete;
    TentManager& operator=(const TentManager&) = delete;

    /// Appends and takes ownership; returns the tent.
    Tent* AddTent(std::unique_ptr<Tent> tent);
    /// Binds every tent.
    void Bind(IBattleEvents* battleEvents);
    /// Written every frame by the play loop: may the enemy spawn more units now?
    void UpdateCheckCanSpawnUnit(bool canSpawnUnit);
    /// Spawn timers of the enemy tents that stand, while spawning is allowed.
    void UpdateFromController();
    /// A cannonball landed: every standing tent within its size plus the blast takes the tuning
    /// cannon attack.
    void CheckLandingCanonDamage(engine::Vector2 landingCanonPosition);

    const std::vector<Tent*>& tentList() const { return _tentList; }
    bool canSpawnEnemyUnit() const { return _canSpawnEnemyUnit; }

  private:
    std::vector<std::unique_ptr<Tent>> _tents;
    std::vector<Tent*> _tentList;
    bool _canSpawnEnemyUnit = false;
};

}  // namespace HC
