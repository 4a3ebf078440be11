/*
 * Runs a tent from set-up to destruction. Each update steps a random countdown whose end reports a
 * spawn to the bound battle events, while hits change the hit points kept in the status and redraw
 * the bar. Init must come before updates and hits, since both dereference pointers it stores.
 */
#include "game/structures/tent.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "game/definitions/battle_events.h"
#include "game/definitions/game_define.h"
#include "game/scene/hp_gauge_view.h"
#include "game/structures/spawn_interval.h"
#include "game/structures/tent_status.h"

namespace HC {

void Tent::Init(engine::Transform* viewTransform, engine::Transform* unitSpawnTransform,
                TentStatus* tentStatus, HpGaugeView* hpGaugeView) {
    _viewTransform = viewTransform;
    _unitSpawnTransform = unitSpawnTransform;
    _tentStatus = tentStatus;
    _hpGaugeView = hpGaugeView;
    _isBattleField = true;
    _onePerHp = 1.0f / GameDefine::Tent::DefaultHp;
    _viewTransform->gameObject()->layer(GameDefine::Layer::Tent());
    // The draw reads the base interval from _tentStatus, so that must be set first.
    _restUnitSpawnFrame = GetRestSpawnUnitFrame();
}

void Tent::Bind(IBattleEvents* battleEvents) {
    _battleEvents = battleEvents;
}

void Tent::UpdateFromController() {
    // A draw of 60 gives 60 calls that count down and a 61st that spawns and draws again; while
    // unbound, that call only draws.
    StepSpawnCountdown(
        _restUnitSpawnFrame, [this] { return GetRestSpawnUnitFrame(); }, _battleEvents,
        _unitSpawnTransform);
}

int Tent::GetRestSpawnUnitFrame() {
    return SpawnIntervalFrames(_tentStatus->unitSpawnFramePerSec());
}

void Tent::DamageFromActor(float damage) {
    // The setter takes a change, not a new total, hence the minus; the exact test for 0 below
    // relies on the status stopping there.
    _tentStatus->hp(-damage);
    const float hp = _tentStatus->hp();
    if (_hpGaugeView) _hpGaugeView->SetGaugeView(hp * _onePerHp);
    if (hp == 0) {
        _isBattleField = false;
        _tentState = TentState::Destroyed;
        _viewTransform->gameObject()->SetActive(false);
    }
}

ActorStatus* Tent::actorStatus() const {
    return _tentStatus;
}

ArmyType Tent::armyType() const {
    return _tentStatus->armyType();
}

}  // namespace HC
