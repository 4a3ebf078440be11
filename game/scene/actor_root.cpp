/*
 * Holds the battle's actors for the stage set-up: pool parents, templates and lists of views.
 * Configure reads the parents, the templates and the castle views from the scene settings, and the
 * Add operations append the views made later. From then on the lists drive the work: the late
 * update walks the castles, and the teardown walks the soldiers and units.
 */
#include "game/scene/actor_root.h"

#include "engine/core/engine.h"
#include "engine/core/registry.h"
#include "engine/core/settings.h"
#include "game/scene/hp_gauge_view.h"
#include "game/soldiers/solider_view.h"
#include "game/soldiers/unit_view.h"
#include "game/structures/burning_view.h"
#include "game/structures/canon_view.h"
#include "game/structures/castle_view.h"

namespace HC {

INKFRONT_REGISTER_COMPONENT(ActorRoot);

namespace {
/// A pool parent: the stage set-up puts objects below it, so it must be given.
engine::Transform* TransformOf(const engine::Settings& settings, std::string_view key) {
    engine::SceneObject* object = settings.Object(key);
    // The code relies on Fail not returning, since the next line dereferences the object.
    if (!object) settings.Fail(key, "missing: the pool's parent object");
    return object->transform();
}

/// The castle views of a list of object references; each object must carry one.
std::vector<CastleView*> CastleViewsOf(const engine::Settings& settings, std::string_view key) {
    std::vector<CastleView*> views;
    for (engine::SceneObject* object : settings.Objects(key)) {
        auto* view = object->GetComponent<CastleView>();
        // Stops at the first object without the component, so the finished list holds no null and
        // its users can dereference each entry unchecked. The order of the references is kept.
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
    _ownInfantrySoliderObject =
        settings.RequiredTemplateRef<SoliderView>("ownInfantrySoliderObject");
    _ownArcherSoliderObject = settings.RequiredTemplateRef<SoliderView>("ownArcherSoliderObject");
    _ownCavalrySoliderObject = settings.RequiredTemplateRef<SoliderView>("ownCavalrySoliderObject");
    _enemyInfantrySoliderObject =
        settings.RequiredTemplateRef<SoliderView>("enemyInfantrySoliderObject");
    _enemyArcherSoliderObject =
        settings.RequiredTemplateRef<SoliderView>("enemyArcherSoliderObject");
    _enemyCavalrySoliderObject =
        settings.RequiredTemplateRef<SoliderView>("enemyCavalrySoliderObject");
    _enemyInfantryUntiObj = settings.RequiredTemplateRef<UnitView>("enemyInfantryUntiObj");
    _enemyArcherUnitObj = settings.RequiredTemplateRef<UnitView>("enemyArcherUnitObj");
    _enemyCarvalryUnitObj = settings.RequiredTemplateRef<UnitView>("enemyCarvalryUnitObj");
    _burningObj = settings.RequiredTemplateRef<BurningView>("burningObj");
    _enemyCanonObj = settings.RequiredTemplateRef<CanonView>("enemyCanonObj");
    // Assigned rather than appended, so configuring again replaces the castles instead of doubling
    // them.
    _ownCastleViewList = CastleViewsOf(settings, "ownCastleViewList");
    _enemyCastleViewList = CastleViewsOf(settings, "enemyCastleViewList");
}

// Appends the whole batch after the cannons already listed: calls with 3 and then 2 views leave 5,
// in call order.
void ActorRoot::AddCanonView(const std::vector<CanonView*>& canonViews) {
    _canonViewList.insert(_canonViewList.end(), canonViews.begin(), canonViews.end());
}

void ActorRoot::AddEnemyCanonView(CanonView* canonView) {
    _enemyCanonViewList.push_back(canonView);
}

void ActorRoot::AddBurningView(BurningView* burningView) {
    _burningViewList.push_back(burningView);
}

// Neither null nor duplicates are filtered here. DestroyOwnSoliders dereferences each entry, so
// pass only live views, each once.
void ActorRoot::AddSoliderView(SoliderView* soliderView) {
    _soliderViewList.push_back(soliderView);
}

void ActorRoot::AddUnitView(UnitView* unitView) {
    _unitViewList.push_back(unitView);
}

// Destroys the scene objects that carry the views, not just the view components. The soldier list
// is cleared only after the loop, because the loop still reads the views from it.
void ActorRoot::DestroyOwnSoliders() {
    for (SoliderView* view : _soliderViewList) engine().Destroy(view->gameObject());
    _soliderViewList.clear();
    for (UnitView* view : _unitViewList) engine().Destroy(view->gameObject());
}

void ActorRoot::UpdateFromController(int currentFrame) {
    (void)currentFrame;
}

void ActorRoot::LateUpdateFromController() {
    // The list holds the addresses of both vectors, so neither is copied. A castle view without a
    // gauge is skipped.
    for (const auto* list : {&_ownCastleViewList, &_enemyCastleViewList})
        for (CastleView* view : *list)
            if (HpGaugeView* gauge = view->hpGaugeView()) gauge->FaceCamera();
}

}  // namespace HC
