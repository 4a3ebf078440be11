/*
 * Runs a fire from lighting to going out. BeginBattleField makes _onFire the current behaviour,
 * UpdateFromController drives it, and its end callback leads to OnEndFire, which hides the fire
 * and frees it to be lit again.
 */
#include "game/structures/burning.h"

#include "game/structures/burning_status.h"

namespace HC {

void Burning::Init(engine::Transform* viewTransform, BurningStatus* burningStatus,
                   IBurningViewEvents* burningViewEvents) {
    _viewTransform = viewTransform;
    _burningStatus = burningStatus;
    _burningViewEvents = burningViewEvents;
    // The callback captures this object's address, so the fire must stay where it is in memory.
    _onFire.Init([this] { OnEndFire(); }, burningViewEvents);
}

void Burning::BeginBattleField(engine::Vector3 beginPosition) {
    _isBattleField = true;
    _burningStatus->ReturnBattleField();
    _curBurningState = &_onFire;
    _onFire.BeginOnFire();
    _burningViewEvents->OnDisplayActor(true, 0, beginPosition);
}

void Burning::UpdateFromController() {
    // There is no behaviour before the first lighting or after the fire went out, and the update
    // then does nothing.
    if (_curBurningState) _curBurningState->UpdateState();
}

void Burning::OnEndFire() {
    _curBurningState = nullptr;
    _isBattleField = false;
    _burningViewEvents->OnDisplayActor(false, 0, engine::Vector3::zero());
}

ActorStatus* Burning::actorStatus() const {
    return _burningStatus;
}

}  // namespace HC
