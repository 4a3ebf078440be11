/// The root of the effect pools: hit and death effects per army, and cannon-ball explosions.
#pragma once

#include <vector>

#include "engine/core/resources.h"
#include "game/definitions/game_enums.h"
#include "game/frame/base_root_view.h"

namespace HC {

class SoliderEffectView;

/// Settings: "ownHitEffect", "enemyHitEffect", "ownDeathEffect", "enemyDeathEffect",
/// "explosionEffect" (templates whose root carries a SoliderEffectView). The pools are built
/// once by Init at stage set-up, below this root; their objects belong to the scene.
class EffectRoot : public BaseRootView {
    INKFRONT_COMPONENT(EffectRoot)
  public:
    /// Explosion effects made at set-up.
    static constexpr int ExplosionEffectCount = 10;

    void Configure(engine::Settings& settings) override;

    /// Builds the pools: soliderMaxBattleFieldCount (tuning) effects per side pool, then the
    /// explosions; every effect starts hidden. Throws engine::GameError when a template is
    /// missing or lacks its SoliderEffectView.
    void Init();
    /// The first hidden effect of that side's pool. Throws engine::GameError "not pool" when
    /// every one is in use (and for a side other than Own or Enemy).
    SoliderEffectView* GetHitEffect(ArmyType armyType) const;
    SoliderEffectView* GetDeathEffect(ArmyType armyType) const;
    /// The first hidden explosion. Throws engine::GameError "not pool" when none is.
    SoliderEffectView* GetExplosionEffect() const;
    /// Destroys the objects of all five pools (before the scene is loaded again) and empties
    /// the pools.
    void DestroyEffects();

    void UpdateFromController(int currentFrame) override;

  private:
    SoliderEffectView* MakeEffect(const engine::Template* effect);

    const engine::Template* _ownHitEffect = nullptr;
    const engine::Template* _enemyHitEffect = nullptr;
    const engine::Template* _ownDeathEffect = nullptr;
    const engine::Template* _enemyDeathEffect = nullptr;
    const engine::Template* _explosionEffect = nullptr;
    std::vector<SoliderEffectView*> _ownHitEffects;
    std::vector<SoliderEffectView*> _enemyHitEffects;
    std::vector<SoliderEffectView*> _ownDeathEffects;
    std::vector<SoliderEffectView*> _enemyDeathEffects;
    std::vector<SoliderEffectView*> _explosionEffects;
};

}  // namespace HC
