#include "game/scene/actor_root.h"

#include "engine/core/engine.h"
#include "engine/core/registry.h"
#include "engine/core/settings.h"
#include "game/scene/hp_gauge_view.h"
#include "game/soldiers/solider_view.h"
#include "game/soldiers/unit_view.h"
#include "game/structures/castle_view.h"

namespace HC {

INKFRONT_REGISTER_COMPONENT(ActorRoot);

namespace {
engine::Transform* TransformOf(const engine::Settings& settings, std::string_view key) {
    engine::SceneObject* object = settings.Object(key);
    return object ? object->transform() : nullptr;
}

/// The castle views of a list of object references; each object must carry one.
std::vector<CastleView*> CastleViewsOf(const engine::Settings& settings, std::string_view key) {
    std::vector<CastleView*> views;
    for (engine::SceneObject* object : settings.Objects(key)) {
        auto* view = object->GetComponent<CastleView>();
        if (!view) settings.Fail(key, "object " + object->name() + " has no CastleView");
        views.push_back(view);
    }
    return views;
}
}  // namespace

void ActorRoot::Configure(engine::Settings& settings) {
    _poolSolidersTransform = TransformOf(settings, "poolSolidersTransform");
    _poolEnemySoliderTransform = TransformOf(settings, "poolEnemySoliderTransform");
    _poolCanonTransform = TransformOf(settings, "poolCanonTransform");
    _poolBurningTransform = TransformOf(settings, "poolBurningTransform");
    _ownInfantrySoliderObject = settings.TemplateRef("ownInfantrySoliderObject");
    _ownArcherSoliderObject = settings.TemplateRef("ownArcherSoliderObject");
    _ownCavalrySoliderObject = settings.TemplateRef("ownCavalrySoliderObject");
    _enemyInfantrySoliderObject = settings.TemplateRef("enemyInfantrySoliderObject");
    _enemyArcherSoliderObject = settings.TemplateRef("enemyArcherSoliderObject");
    _enemyCavalrySoliderObject = settings.TemplateRef("enemyCavalrySoliderObject");
    _enemyInfantryUntiObj = settings.TemplateRef("enemyInfantryUntiObj");
    _enemyArcherUnitObj = settings.TemplateRef("enemyArcherUnitObj");
    _enemyCarvalryUnitObj = settings.TemplateRef("enemyCarvalryUnitObj");
    _burningObj = settings.TemplateRef("burningObj");
    _enemyCanonObj = settings.TemplateRef("enemyCanonObj");
    _ownCastleViewList = CastleViewsOf(settings, "ownCastleViewList");
    _enemyCastleViewList = CastleViewsOf(settings, "enemyCastleViewList");
}

void ActorRoot::AddCanonView(const std::vector<CanonView*>& canonViews) {
    _canonViewList.insert(_canonViewList.end(), canonViews.begin(), canonViews.end());
}

void ActorRoot::AddEnemyCanonView(CanonView* canonView) {
    _enemyCanonViewList.push_back(canonView);
}

void ActorRoot::AddBurningView(BurningView* burningView) {
    _burningViewList.push_back(burningView);
}

void ActorRoot::AddSoliderView(SoliderView* soliderView) {
    _soliderViewList.push_back(soliderView);
}

void ActorRoot::AddUnitView(UnitView* unitView) {
    _unitViewList.push_back(unitView);
}

void ActorRoot::DestroyOwnSoliders() {
    for (SoliderView* view : _soliderViewList) engine().Destroy(view->gameObject());
    _soliderViewList.clear();
    for (UnitView* view : _unitViewList) engine().Destroy(view->gameObject());
}

void ActorRoot::UpdateFromController(int currentFrame) {
    (void)currentFrame;
}

void ActorRoot::LateUpdateFromController() {
    for (const auto* list : {&_ownCastleViewList, &_enemyCastleViewList})
        for (CastleView* view : *list)
            if (HpGaugeView* gauge = view->hpGaugeView()) gauge->FaceCamera();
}

}  // namespace HC
