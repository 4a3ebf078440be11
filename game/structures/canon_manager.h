/// Holds the player's and the enemy's cannons, updates them each frame, stops their shots at the
/// end of the battle and hands out free ones.
#pragma once

#include <memory>
#include <vector>

namespace HC {

class Canon;
class IBattleEvents;

/// One per level, held by the model holder; owns its cannons. The two lists are shared
/// read-only with the play loop.
class CanonManager {
  public:
    CanonManager();
    ~CanonManager();
    CanonManager(const CanonManager&) = delete;
    CanonManager& operator=(const CanonManager&) = delete;

    /// Each appends to its list and takes ownership; returns the cannon.
    Canon* AddCanon(std::unique_ptr<Canon> canon);
    Canon* AddEnemyCanon(std::unique_ptr<Canon> canon);
    /// Binds every cannon of both lists.
    void Bind(IBattleEvents* battleEvents);
    /// Every cannon, own list first, placed or not.
    void UpdateFromController();
    /// Every cannon's shots land nothing from now on.
    void StopFire();
    /// The first own (enemy) cannon of the type that is not on the field; throws
    /// engine::GameError when every one is.
    Canon* GetOwnCanon(int type) const;
    Canon* GetEnemyCanon(int type) const;
    /// Fewer own cannons on the field than the limit of 5.
    bool CanGenerateCanon() const;

    const std::vector<Canon*>& ownCanonList() const { return _ownCanonList; }
    const std::vector<Canon*>& enemyCanonList() const { return _enemyCanonList; }

  private:
    std::vector<std::unique_ptr<Canon>> _canons;
    std::vector<Canon*> _ownCanonList;
    std::vector<Canon*> _enemyCanonList;
};

}  // namespace HC
