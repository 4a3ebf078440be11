/*
 * Applies damage to a castle through its status, mirrors the result to the view, and steps the
 * enemy unit spawn timer. The look moves from Norma to Damaged to Destroyed and never back. Init
 * has to run before damage or updates; the battle events arrive separately through Bind.
 */
#include "game/structures/castle.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "game/definitions/battle_events.h"
#include "game/definitions/game_define.h"
#include "game/structures/castle_status.h"
#include "game/structures/castle_view_events.h"
#include "game/structures/spawn_interval.h"

namespace HC {

Castle::Castle(bool canSpawnUnit) : _canSpawnUnit(canSpawnUnit) {}

void Castle::Init(engine::Transform* viewTransform, engine::Transform* unitSpawnTransform,
                  CastleStatus* castleStatus, IActorStatusEvents* actorStatusEvents,
                  ICastleViewEvents* castleViewEvents) {
    // The castle's bar is driven through the castle view events; the status events are not
    // needed apart from them.
    (void)actorStatusEvents;
    _castleViewEvents = castleViewEvents;
    _unitSpawnTransform = unitSpawnTransform;
    _castleStatus = castleStatus;
    _viewTransform = viewTransform;
    _isBattleField = true;
    _onePerHp = 1.0f / GameDefine::Castle::DefaultHp;
    // Drawn even when this castle cannot spawn, so each Init asks for an interval.
    _restUnitSpawnFrame = GetRestSpawnUnitFrame();
    _viewTransform->gameObject()->layer(GameDefine::Layer::Castle());
}

void Castle::Bind(IBattleEvents* battleEvents) {
    _battleEvents = battleEvents;
}

void Castle::UpdateFromController() {
    if (!_canSpawnUnit) return;
    // The redraw is passed as a callable because computing an interval here would draw a new one
    // every frame.
    StepSpawnCountdown(
        _restUnitSpawnFrame, [this] { return GetRestSpawnUnitFrame(); }, _battleEvents,
        _unitSpawnTransform);
}

int Castle::GetRestSpawnUnitFrame() {
    return SpawnIntervalFrames(GameDefine::Castle::EnemyUnitSpawnFramePerSec);
}

void Castle::DamageFromActor(float damage) {
    _castleStatus->hp(-damage);
    const float hp = _castleStatus->hp();
    _castleViewEvents->OnHpGaugeValue(hp * _onePerHp);
    // The state test shows the damaged look only once: a drop from 850 to 750 triggers it, a
    // further drop to 650 does not. A single blow from above the threshold to 0 passes through
    // both this block and the next.
    if (hp <= GameDefine::Castle::LessHpDamaged && _castleState == CastleState::Norma) {
        _castleState = CastleState::Damaged;
        _castleViewEvents->OnDisplayCastleViewState(static_cast<int>(CastleState::Damaged));
    }
    if (hp == 0) {
        // The flag and state change before the event goes out, so its receiver already sees a
        // fallen castle.
        _isBattleField = false;
        _castleState = CastleState::Destroyed;
        _castleViewEvents->OnDisplayCastleViewState(static_cast<int>(CastleState::Destroyed));
        if (_battleEvents) _battleEvents->OnDestroyedCastle(armyType());
    }
}

ActorStatus* Castle::actorStatus() const {
    return _castleStatus;
}

ArmyType Castle::armyType() const {
    return _castleStatus->armyType();
}

}  // namespace HC
