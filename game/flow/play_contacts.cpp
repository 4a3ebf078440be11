// The play controller's multiplying floors and contact passes (section 6 of its index): who
// engages whom each fixed step, and the extra soldiers a floor sends out.
#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "game/definitions/tuning_option_manager.h"
#include "game/drawing/actor_generate.h"
#include "game/drawing/actor_generate_manager.h"
#include "game/drawing/actor_generate_status.h"
#include "game/drawing/draw_gauge.h"
#include "game/drawing/draw_line.h"
#include "game/drawing/region_generator.h"
#include "game/flow/game_status.h"
#include "game/flow/play_constants.h"
#include "game/flow/play_controller.h"
#include "game/flow/play_reach.h"
#include "game/flow/stage_root.h"
#include "game/flow/stage_view.h"
#include "game/input/touch_manager.h"
#include "game/scene/actor_root.h"
#include "game/scene/camera_root.h"
#include "game/scene/effect_root.h"
#include "game/scene/haptic.h"
#include "game/scene/play_ui_root.h"
#include "game/scene/target_damp_camera.h"
#include "game/soldiers/solider.h"
#include "game/soldiers/solider_constants.h"
#include "game/soldiers/solider_manager.h"
#include "game/soldiers/solider_status.h"
#include "game/soldiers/unit_base.h"
#include "game/soldiers/unit_manager.h"
#include "game/structures/bridge.h"
#include "game/structures/burning.h"
#include "game/structures/burning_manager.h"
#include "game/structures/canon.h"
#include "game/structures/canon_manager.h"
#include "game/structures/castle.h"
#include "game/structures/castle_manager.h"
#include "game/structures/get_in_manager.h"
#include "game/structures/multipul_floor.h"
#include "game/structures/multipul_floor_manager.h"
#include "game/structures/raft.h"
#include "game/structures/tent.h"
#include "game/structures/tent_manager.h"
#include "services/analytics/send_event.h"

namespace HC {

using PlayReach::EnemyReachAgainstSoliders;
using PlayReach::IsDefendingArcher;
using PlayReach::KindReach;
using PlayReach::PlaneDistance;
using PlayReach::Reach;

// --- 5b. multiplying floors --------------------------------------------------------------------

void PlayController::OwnIncrease(engine::SceneObject* floor, Solider* solider) {
    // In these three states a floor sends out nobody. Leaving here, or at the capacity check
    // below, also leaves the value last given to SetLimitBattleField as it was.
    if (_currentLocalState == PlayingState::Failed || _currentLocalState == PlayingState::Clear ||
        _currentLocalState == PlayingState::End)
        return;
    SoliderManager* soliders = model->soliderManager();
    if (!soliders->CanGenerateSolider()) return;
    // The entering soldier counts as one of the m, so the loop sends out m - 1: a floor of 3 adds
    // two soldiers, a floor of 1 none.
    int m = model->multipulFloorManager()->GetMultipulFloor(floor)->multiplyValue();
    engine::Vector3 p = solider->viewTransform()->position();
    // The y part of the facing turns the back offset the right way: a soldier at y = 2 facing +1
    // gets its extras at 1.85, one facing -1 at 2.15.
    float f = solider->viewTransform()->forward().y;
    bool limitReached = false;
    for (int i = 0; i < m - 1; ++i) {
        Solider* extra = soliders->GetOwnSolider(solider->soliderType());
        // A null result skips only this extra and the loop tries again, unlike EnemyIncrease,
        // which stops at the first null.
        if (!extra) continue;
        float r = engine::Engine::Current().random().Range(-PlayConstants::IncreaseSpread,
                                                           PlayConstants::IncreaseSpread);
        extra->BeginBattleField({p.x + r, p.y - PlayConstants::IncreaseBackOffset * f, p.z}, true);
        // Asked again after each extra, so a floor can stop partway through its number once there
        // is no room left.
        if (!soliders->CanGenerateSolider()) {
            limitReached = true;
            break;
        }
    }
    // Passes false only when the loop ran out of room, and true when it ended by itself, even if
    // it sent out nobody.
    model->actorGenerateManager()->SetLimitBattleField(ActorType::Solider, !limitReached);
}

// Works as OwnIncrease does, but draws from the enemy pool under the enemy's own capacity check
// and reports nothing to the actor generate manager.
void PlayController::EnemyIncrease(engine::SceneObject* floor, Solider* solider) {
    if (_currentLocalState == PlayingState::Failed || _currentLocalState == PlayingState::Clear ||
        _currentLocalState == PlayingState::End)
        return;
    SoliderManager* soliders = model->soliderManager();
    if (!soliders->CanSpawnEnemyUnit()) return;
    int m = model->multipulFloorManager()->GetMultipulFloor(floor)->multiplyValue();
    engine::Vector3 p = solider->viewTransform()->position();
    float f = solider->viewTransform()->forward().y;
    for (int i = 0; i < m - 1; ++i) {
        Solider* extra = soliders->GetPoolEnemySolider(solider->soliderType());
        // No soldier of this kind was handed out, so the remaining extras are dropped.
        if (!extra) break;
        float r = engine::Engine::Current().random().Range(-PlayConstants::IncreaseSpread,
                                                           PlayConstants::IncreaseSpread);
        extra->BeginBattleField({p.x + r, p.y - PlayConstants::IncreaseBackOffset * f, p.z}, true);
        if (!soliders->CanSpawnEnemyUnit()) break;
    }
}

// --- 6. contact passes -------------------------------------------------------------------------

void PlayController::UpdateOwnSoliderCollision() {
    // Nothing in a pass moves a soldier, so positions are taken once.
    _enemyGrid.Build(_enemySoliderList);
    // A snapshot like the first grid: an enemy that engages during this pass stays in it and may
    // still be offered opponents, which it then ignores.
    _freeEnemyGrid.Build(_enemySoliderList, ContactGrid::Takes::Free);
    for (Solider* s : *_ownSoliderList) {
        if (!s->canBattle()) continue;
        float r = Reach(s);
        // Engaging changes neither side's kind nor unit side.
        const bool drawsIn = !IsDefendingArcher(s);
        // The own soldier's reach alone decides the pair here, for the offer to it and for the one
        // to the enemy.
        const engine::Vector2 at = s->viewTransform()->position().xy();
        if (s->IsBusy()) {
            // It ignores every offer, and only the enemies free when the pass began can still
            // take one: the same engagements in the same order as offering to all in reach.
            if (drawsIn)
                for (Solider* e : _freeEnemyGrid.Within(at, r)) e->BeginBattle(s);
            continue;
        }
        // Candidates come in list order, not by distance, so the first offer goes to the earliest
        // enemy in the list that is within reach, even if another stands closer.
        for (Solider* e : _enemyGrid.Within(at, r)) {
            s->BeginBattle(e);
            if (drawsIn) e->BeginBattle(s);
        }
    }
    // Tents come after enemy soldiers, and the castle after tents. As a busy soldier ignores
    // offers, this order is the priority of targets; swapping the loops would change whom a
    // soldier fights.
    for (Solider* s : *_ownSoliderList) {
        if (!s->canBattle()) continue;
        for (Tent* t : *_tentList) {
            if (!t->isBattleField()) continue;
            // The building's own range widens the soldier's: with a kind reach of 0.3 and a tent
            // range of 0.5, the soldier engages from 0.8 away. The tent gets no offer in return.
            if (PlaneDistance(s->viewTransform(), t->viewTransform()) <=
                KindReach(s) + t->actorStatus()->attackTargetRange())
                s->BeginBattle(t);
        }
    }
    if (_enemyCastle && _enemyCastle->isBattleField()) {
        for (Solider* s : *_ownSoliderList) {
            if (!s->canBattle()) continue;
            if (PlaneDistance(s->viewTransform(), _enemyCastle->viewTransform()) <=
                KindReach(s) + _enemyCastle->actorStatus()->attackTargetRange())
                s->BeginBattle(_enemyCastle);
        }
    }
}

// The mirror of the own pass, with the enemy soldier's reach deciding the pair. It also holds the
// soldier against cannon tests of both armies, so an own soldier's targets are covered only when
// both passes run.
void PlayController::UpdateEnemySoliderCollision() {
    _ownGrid.Build(*_ownSoliderList);
    _freeOwnGrid.Build(*_ownSoliderList, ContactGrid::Takes::Free);
    for (Solider* e : _enemySoliderList) {
        if (!e->canBattle()) continue;
        // Used against soldiers only; the cannon loop below takes Reach, and the castle loop
        // KindReach plus the castle's range.
        float r = EnemyReachAgainstSoliders(e);
        const bool drawsIn = !IsDefendingArcher(e);
        const engine::Vector2 at = e->viewTransform()->position().xy();
        if (e->IsBusy()) {
            if (drawsIn)
                for (Solider* s : _freeOwnGrid.Within(at, r)) s->BeginBattle(e);
            continue;
        }
        for (Solider* s : _ownGrid.Within(at, r)) {
            e->BeginBattle(s);
            if (drawsIn) s->BeginBattle(e);
        }
    }
    for (Solider* s : *_ownSoliderList) {
        if (!s->canBattle()) continue;
        float r = Reach(s);
        for (Canon* c : *_enemyCanonList) {
            if (!c->isBattleField()) continue;
            // A cannon adds no range of its own, so the soldier must come within its plain reach
            // of the cannon's position.
            if (PlaneDistance(s->viewTransform(), c->viewTransform()) <= r) s->BeginBattle(c);
        }
    }
    for (Solider* e : _enemySoliderList) {
        if (!e->canBattle()) continue;
        float r = Reach(e);
        for (Canon* c : *_ownCanonList) {
            if (!c->isBattleField()) continue;
            if (PlaneDistance(e->viewTransform(), c->viewTransform()) <= r) e->BeginBattle(c);
        }
    }
    // The castle is last, so an enemy soldier is offered own soldiers and cannons before it. A
    // null castle, or one off the field, is skipped.
    if (_ownCastle && _ownCastle->isBattleField()) {
        for (Solider* e : _enemySoliderList) {
            if (!e->canBattle()) continue;
            if (PlaneDistance(e->viewTransform(), _ownCastle->viewTransform()) <=
                KindReach(e) + _ownCastle->actorStatus()->attackTargetRange())
                e->BeginBattle(_ownCastle);
        }
    }
}

// Scans the lists directly, without a grid, and offers a cannon every target in range: soldiers
// first, then the castle, then, for own cannons, the tents. Nothing here picks the nearest or
// stops at the first, so BeginBattle decides what later offers do. Targets are not made to answer.
void PlayController::UpdateCanonCollision() {
    for (Canon* c : *_enemyCanonList) {
        if (!c->canBattle()) continue;
        float r = c->actorStatus()->attackableRange();
        for (Solider* s : *_ownSoliderList) {
            // Being on the field is enough to be a target; canBattle is asked of the cannon only.
            if (s->isBattleField() && PlaneDistance(c->viewTransform(), s->viewTransform()) <= r)
                c->BeginBattle(s);
        }
        // Soldiers count as points, but a building's scale range is added: a cannon with range 3
        // meets a castle of scale range 0.5 from 3.5 away.
        if (_ownCastle && _ownCastle->isBattleField() &&
            PlaneDistance(c->viewTransform(), _ownCastle->viewTransform()) <=
                r + _ownCastle->actorStatus()->scaleRange())
            c->BeginBattle(_ownCastle);
    }
    for (Canon* c : *_ownCanonList) {
        if (!c->canBattle()) continue;
        float r = c->actorStatus()->attackableRange();
        for (Solider* e : _enemySoliderList) {
            if (e->isBattleField() && PlaneDistance(c->viewTransform(), e->viewTransform()) <= r)
                c->BeginBattle(e);
        }
        if (_enemyCastle && _enemyCastle->isBattleField() &&
            PlaneDistance(c->viewTransform(), _enemyCastle->viewTransform()) <=
                r + _enemyCastle->actorStatus()->scaleRange())
            c->BeginBattle(_enemyCastle);
        for (Tent* t : *_tentList) {
            if (t->isBattleField() && PlaneDistance(c->viewTransform(), t->viewTransform()) <=
                                          r + t->actorStatus()->scaleRange())
                c->BeginBattle(t);
        }
    }
}

// Each call deals a fire's full attack again to every enemy soldier and tent in its range, so the
// damage over time depends on how often this runs. Fires add up: two overlapping ones with attack
// 5 take 10 per call. Own soldiers, castles and cannons are not tested.
void PlayController::UpdateBurningCollision() {
    for (Burning* f : *_burningList) {
        if (!f->isBattleField()) continue;
        const ActorStatus* status = f->actorStatus();
        // DamageFromActor runs while the list is being walked, so it must not add or remove
        // entries there.
        for (Solider* e : _enemySoliderList) {
            if (e->isBattleField() && PlaneDistance(f->viewTransform(), e->viewTransform()) <=
                                          status->attackTargetRange())
                e->DamageFromActor(status->attack());
        }
        // Tents are measured with the fire's attackable range plus their own scale range, soldiers
        // with its attack target range alone, so tuning one leaves the other unchanged.
        for (Tent* t : *_tentList) {
            if (t->isBattleField() &&
                PlaneDistance(f->viewTransform(), t->viewTransform()) <=
                    status->attackableRange() + t->actorStatus()->scaleRange())
                t->DamageFromActor(status->attack());
        }
    }
}

}  // namespace HC
