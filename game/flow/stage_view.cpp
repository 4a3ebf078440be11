/*
 * Gathers the views of a stage into typed lists. Configure resolves four parent objects from the
 * settings, and Init then searches below them and below the stage itself, so Configure has to come
 * first. The lists hold plain pointers and are not updated when children come or go later.
 */
#include "game/flow/stage_view.h"

#include "engine/core/registry.h"
#include "engine/core/settings.h"
#include "game/drawing/region_generator.h"
#include "game/soldiers/solider_view.h"
#include "game/soldiers/unit_view.h"
#include "game/structures/bridge_view.h"
#include "game/structures/castle_view.h"
#include "game/structures/ground_view.h"
#include "game/structures/multipul_floor_view.h"
#include "game/structures/raft_view.h"
#include "game/structures/tent_view.h"

namespace HC {

INKFRONT_REGISTER_COMPONENT(StageView);

namespace {
// The dereference after the check relies on Fail not returning when the object is missing.
engine::Transform* TransformOf(engine::Settings& s, const char* key) {
    engine::SceneObject* o = s.Object(key);
    if (!o) s.Fail(key, "the stage needs this parent object");
    return o->transform();
}
}  // namespace

void StageView::Configure(engine::Settings& settings) {
    _ownUnitTransform = TransformOf(settings, "ownUnitTransform");
    _enemyUnitTransform = TransformOf(settings, "enemyUnitTransform");
    _ownCastleDefenderTransform = TransformOf(settings, "ownCastleDefenderTransform");
    _enemyCastleDefenderTransform = TransformOf(settings, "enemyCastleDefenderTransform");
}

void StageView::Init() {
    auto* self = gameObject();
    // Units and castle defenders are told apart as own or enemy only by the parent they sit under;
    // one placed elsewhere in the stage enters none of these four lists.
    ownUnitViews = _ownUnitTransform->gameObject()->GetComponentsInChildren<UnitView>(true);
    enemyUnitViews = _enemyUnitTransform->gameObject()->GetComponentsInChildren<UnitView>(true);
    ownCastleDefenderSoliderView =
        _ownCastleDefenderTransform->gameObject()->GetComponentsInChildren<SoliderView>(true);
    enemyCastleDefenderSoliderView =
        _enemyCastleDefenderTransform->gameObject()->GetComponentsInChildren<SoliderView>(true);
    // From here the search starts at the stage's own object, so these views may sit anywhere below
    // it and both sides share one list.
    castleViews = self->GetComponentsInChildren<CastleView>(true);
    groundViews = self->GetComponentsInChildren<GroundView>(true);
    bridgeViews = self->GetComponentsInChildren<BridgeView>(true);
    raftViews = self->GetComponentsInChildren<RaftView>(true);
    tentViews = self->GetComponentsInChildren<TentView>(true);
    regionGenerators = self->GetComponentsInChildren<RegionGenerator>(true);
    multipulFloorViews = self->GetComponentsInChildren<MultipulFloorView>(true);
}

}  // namespace HC
