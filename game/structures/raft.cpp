/*
 * Takes soldiers aboard until the raft is full, then hands control to the departure behaviour,
 * whose events come back here to switch the banks' objects and release the passengers. _getInState
 * points to the behaviour in charge, boarding or departure, and _canGetIn is true only while
 * boarding is open. Init must run before soldiers board.
 */
#include "game/structures/raft.h"

#include <algorithm>

#include "engine/core/object.h"
#include "game/definitions/game_define.h"
#include "game/soldiers/solider.h"
#include "game/structures/raft_status.h"

namespace HC {

namespace {

void Show(engine::Transform* transform, bool isShow) {
    transform->gameObject()->SetActive(isShow);
}

}  // namespace

Raft::Raft() : _depatureState(this) {}

void Raft::Init(RaftStatus* raftStatus, engine::Transform* centerTransform,
                engine::Transform* entrancePointTransform, engine::Transform* frontTransform,
                engine::Transform* backTransform) {
    _canGetIn = true;
    _raftStatus = raftStatus;
    SetCenterTransform(centerTransform);
    _entrancePointTransform = entrancePointTransform;
    _frontTransform = frontTransform;
    _backTransform = backTransform;
    _getInState = &_boardingState;
    // Needs SetCenterTransform above, which sets the transform that the trip moves.
    _depatureState.Init(raftStatus, getInTransform());
}

void Raft::GotInSolider(Solider* solider) {
    const bool aboard = std::find(_gotInSoliderList.begin(), _gotInSoliderList.end(), solider) !=
                        _gotInSoliderList.end();
    if (aboard || !solider->isBattleField()) return;
    if (_isUpperLimitCount && !_canGetIn) return;
    // The trip moves this transform, so its children sail along.
    solider->SetParent(getInTransform());
    _gotInSoliderList.push_back(solider);
}

void Raft::UpdateFromController() {
    if (!_getInState) return;
    // When the raft fills, this swaps the state, so the update below already spends the first
    // frame of the wait.
    if (_getInState == &_boardingState) CheckUppderLimitSolider();
    _getInState->UpdateState();
}

void Raft::CheckUppderLimitSolider() {
    // Soldiers who have left the battlefield must not count toward a full load, nor be reparented
    // on arrival.
    std::erase_if(_gotInSoliderList, [](const Solider* s) { return !s->isBattleField(); });
    if (static_cast<int>(_gotInSoliderList.size()) >= GameDefine::Raft::UpperLimitCount) {
        _isUpperLimitCount = true;
        BeginDepature();
    }
}

void Raft::BeginDepature() {
    _canGetIn = false;
    _getInState = &_depatureState;
    _depatureState.BeginDeparture();
}

void Raft::OnArrivedRaft() {
    if (_depatureState.isFrontArrived()) {
        Show(_frontTransform, false);
    } else {
        Show(_frontTransform, true);
        Show(_backTransform, false);
        Show(_raftStatus->dockTransform(), false);
        _getInState = &_boardingState;
        _canGetIn = true;
    }
    // Released before the return begins, or they would sail back with the raft.
    for (Solider* solider : _gotInSoliderList) solider->SetActorRootParent();
    _gotInSoliderList.clear();
}

void Raft::MoveDeparture() {
    Show(_backTransform, true);
}

}  // namespace HC
