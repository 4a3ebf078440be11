/// The root of every actor in the battle: the pool parents, the actor templates and the lists
/// of actor views made at stage set-up.
#pragma once

#include <vector>

#include "engine/core/resources.h"
#include "game/frame/base_root_view.h"

namespace HC {

class BurningView;
class CanonView;
class CastleView;
class SoliderView;
class UnitView;

/// Settings (objects, templates and views of the scene):
///   "poolSolidersTransform"      parent of the player's pooled soldiers and of the enemy units
///   "poolEnemySoliderTransform"  parent of the pooled enemy soldiers (turned 180° about z)
///   "poolCanonTransform"         parent of the player's cannons and of the pooled enemy cannons
///   "poolBurningTransform"       parent of the pooled fires
///   "ownInfantrySoliderObject", "ownArcherSoliderObject", "ownCavalrySoliderObject",
///   "enemyInfantrySoliderObject", "enemyArcherSoliderObject", "enemyCavalrySoliderObject",
///   "enemyInfantryUntiObj", "enemyArcherUnitObj", "enemyCarvalryUnitObj", "burningObj",
///   "enemyCanonObj"              templates
///   "ownCastleViewList", "enemyCastleViewList"  objects of the scene carrying a CastleView
/// The other view lists start empty and are filled at stage set-up. The views belong to the
/// scene; the lists hold non-owning pointers.
class ActorRoot : public BaseRootView {
    INKFRONT_COMPONENT(ActorRoot)
  public:
    void Configure(engine::Settings& settings) override;

    engine::Transform* poolSolidersTransform() const { return _poolSolidersTransform; }
    engine::Transform* poolEnemySoliderTransform() const { return _poolEnemySoliderTransform; }
    engine::Transform* poolCanonTransform() const { return _poolCanonTransform; }
    engine::Transform* poolBuringTransform() const { return _poolBurningTransform; }
    const engine::Template* ownInfantrySoliderObject() const { return _ownInfantrySoliderObject; }
    const engine::Template* ownArcherSoliderObject() const { return _ownArcherSoliderObject; }
    const engine::Template* ownCavalrySoliderObject() const { return _ownCavalrySoliderObject; }
    const engine::Template* enemyInfantrySoliderObject() const {
        return _enemyInfantrySoliderObject;
    }
    const engine::Template* enemyArcherSoliderObject() const { return _enemyArcherSoliderObject; }
    const engine::Template* enemyCavalrySoliderObject() const { return _enemyCavalrySoliderObject; }
    const engine::Template* enemyInfantryUntiObj() const { return _enemyInfantryUntiObj; }
    const engine::Template* enemyArcherUnitObj() const { return _enemyArcherUnitObj; }
    const engine::Template* enemyCavalryUnitObj() const { return _enemyCarvalryUnitObj; }
    const engine::Template* burningObj() const { return _burningObj; }
    const engine::Template* enemyCanonObj() const { return _enemyCanonObj; }

    void AddCanonView(const std::vector<CanonView*>& canonViews);
    void AddEnemyCanonView(CanonView* canonView);
    void AddBurningView(BurningView* burningView);
    void AddSoliderView(SoliderView* soliderView);
    void AddUnitView(UnitView* unitView);

    const std::vector<CanonView*>& canonViewList() const { return _canonViewList; }
    const std::vector<CanonView*>& enemyCanonViewList() const { return _enemyCanonViewList; }
    const std::vector<CastleView*>& ownCastleViewList() const { return _ownCastleViewList; }
    const std::vector<CastleView*>& enemyCastleViewList() const { return _enemyCastleViewList; }
    const std::vector<BurningView*>& burningViewList() const { return _burningViewList; }
    const std::vector<SoliderView*>& soliderViewList() const { return _soliderViewList; }
    const std::vector<UnitView*>& unitViewList() const { return _unitViewList; }

    /// Destroys the objects of every listed soldier view and empties that list, then destroys
    /// the objects of every listed unit view (the unit list keeps its entries until the scene
    /// goes, which follows one frame later).
    void DestroyOwnSoliders();

    void UpdateFromController(int currentFrame) override;
    /// Turns the hit-point bar of every own, then every enemy castle view to face the camera.
    void LateUpdateFromController() override;

  private:
    engine::Transform* _poolSolidersTransform = nullptr;
    engine::Transform* _poolEnemySoliderTransform = nullptr;
    engine::Transform* _poolCanonTransform = nullptr;
    engine::Transform* _poolBurningTransform = nullptr;
    const engine::Template* _ownInfantrySoliderObject = nullptr;
    const engine::Template* _ownArcherSoliderObject = nullptr;
    const engine::Template* _ownCavalrySoliderObject = nullptr;
    const engine::Template* _enemyInfantrySoliderObject = nullptr;
    const engine::Template* _enemyArcherSoliderObject = nullptr;
    const engine::Template* _enemyCavalrySoliderObject = nullptr;
    const engine::Template* _enemyInfantryUntiObj = nullptr;
    const engine::Template* _enemyArcherUnitObj = nullptr;
    const engine::Template* _enemyCarvalryUnitObj = nullptr;
    const engine::Template* _burningObj = nullptr;
    const engine::Template* _enemyCanonObj = nullptr;

    std::vector<CanonView*> _canonViewList;
    std::vector<CanonView*> _enemyCanonViewList;
    std::vector<CastleView*> _ownCastleViewList;
    std::vector<CastleView*> _enemyCastleViewList;
    std::vector<BurningView*> _burningViewList;
    std::vector<SoliderView*> _soliderViewList;
    std::vector<UnitView*> _unitViewList;
};

}  // namespace HC
