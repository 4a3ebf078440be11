/// Holds every soldier of the stage in three disjoint lists (own, enemy, pooled enemy), updates
/// the soldiers on the field each frame, answers the play loop's limits and hands out free
/// soldiers.
///
/// Created and filled by stage set-up; owns its soldiers until the scene is replaced. The lists
/// are read-only to everyone else; the pointers in them stay valid for the manager's life.
#pragma once

#include <memory>
#include <vector>

#include "engine/math/math.h"

namespace HC {

class IBattleEvents;
class Solider;

class SoliderManager {
  public:
    /// Reads the field limit, the cannon attack and the enemy offence delay from the tuning.
    SoliderManager();
    ~SoliderManager();
    SoliderManager(const SoliderManager&) = delete;
    SoliderManager& operator=(const SoliderManager&) = delete;

    /// Each appends and takes ownership; returns the soldier.
    Solider* AddOwnSolider(std::unique_ptr<Solider> solider);
    Solider* AddEnemySolider(std::unique_ptr<Solider> solider);
    Solider* AddPoolEnemySolider(std::unique_ptr<Solider> solider);

    const std::vector<Solider*>& ownSoliderList() const { return _ownSoliderList; }
    const std::vector<Solider*>& enemySoliderList() const { return _enemySoliderList; }
    const std::vector<Solider*>& poolEnemySoliderList() const { return _poolEnemySoliderList; }

    /// Binds every soldier of the own, enemy and pool lists, in that order.
    void Bind(IBattleEvents* battleEvents);
    /// Starts the marches of the attackers on the field (the enemy's wait for the delay).
    void BeginMarchBattleFieldOffenceSoliders();
    /// Counts the enemy delay down and updates every soldier on the field.
    void UpdateFromController();
    /// The highest y an own soldier on the field has reached this level, within [-6, 3].
    float GetUpperOwnSoliderYPosition();
    /// Fewer own soldiers on the field than the limit.
    bool CanGenerateSolider() const;
    /// Fewer enemy soldiers (enemy and pool lists) on the field than the limit.
    bool CanSpawnEnemyUnit() const;
    /// The first free own soldier of the kind, or null.
    Solider* GetOwnSolider(int soliderType) const;
    /// The first free pooled enemy soldier of the kind, or null.
    Solider* GetPoolEnemySolider(int soliderType) const;
    /// A cannonball landed at `position`: enemy soldiers within reach take the cannon attack.
    void CheckLandingCanonDamage(engine::Vector2 position);
    /// Own soldiers on the field take `isSettlement` (true: victory), enemy soldiers the other.
    void BeginSettlement(bool isSettlement);

    int maxBattleFieldCount() const { return _maxBattleFieldCount; }
    float canonAttack() const { return _canonAttack; }
    bool isDelayEnemySoliderMarch() const { return _isDelayEnemySoliderMarch; }
    int delayOffenceFrames() const { return _delaySoloderOffenceFramePerSec; }

  private:
    void MarchEnemyOffenceSoliders();

    float _upperSoliderYPosition;
    int _maxBattleFieldCount;
    float _canonAttack;
    int _delaySoloderOffenceFramePerSec;
    bool _isDelayEnemySoliderMarch;
    std::vector<std::unique_ptr<Solider>> _soliders;
    std::vector<Solider*> _ownSoliderList;
    std::vector<Solider*> _enemySoliderList;
    std::vector<Solider*> _poolEnemySoliderList;
};

}  // namespace HC
