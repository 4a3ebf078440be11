/*
 * Runs the raft's round trip as a state machine stepped once per frame. Init must come before
 * BeginDeparture, which picks the bank and the number of steps; waiting and moving then count down
 * to zero. The raft hears of the start of movement and of the arrival through its events, and the
 * outward arrival starts the return by itself.
 */
#include "game/structures/departure.h"

#include "engine/core/object.h"
#include "game/definitions/game_define.h"
#include "game/structures/raft_status.h"
#include "game/structures/structure_constants.h"

namespace HC {

void Departure::Init(RaftStatus* raftStatus, engine::Transform* raftTransform) {
    _raftStatus = raftStatus;
    _raftTransform = raftTransform;
    _restDepartureWatiFrame = GameDefine::Raft::DepartureWatiFrame;
}

void Departure::BeginDeparture() {
    _targetTransform = _curMoveType == MoveType::Front ? _raftStatus->endTransform()
                                                       : _raftStatus->beginTransform();
    _raftStatus->dockTransform()->gameObject()->SetActive(true);
    const float distance = engine::Vector2::Distance(_raftTransform->position().xy(),
                                                     _targetTransform->position().xy());
    // Rounded to whole steps: a distance of 10.4 steps gives 10 moves, and the arrival snap covers
    // the rest.
    _restMoveFrame = engine::Mathf::RoundHalfAwayFromZero(static_cast<double>(distance) /
                                                          GameDefine::Raft::MoveSpeedFramePerSec);
    _curState = State::Wait;
    _isUpdate = true;
}

void Departure::UpdateState() {
    if (!_isUpdate) return;
    if (_curState == State::Wait) WaitDeparture();
    // Not an else: the frame that ends the wait also takes the first step.
    if (_curState == State::Move) UpdateDeparture();
}

void Departure::WaitDeparture() {
    if (_restDepartureWatiFrame == 0) {
        _curState = State::Move;
        _raftEvents->MoveDeparture();
    } else {
        --_restDepartureWatiFrame;
    }
}

void Departure::UpdateDeparture() {
    if (_restMoveFrame != 0) {
        const engine::Vector3 from(_raftTransform->position().xy());
        const engine::Vector3 to(_targetTransform->position().xy());
        _raftTransform->position(
            engine::Vector3::MoveTowards(from, to, GameDefine::Raft::MoveSpeedFramePerSec));
        --_restMoveFrame;
        return;
    }
    _raftTransform->position(_targetTransform->position());
    // Must run before the move type flips, because the raft asks isFrontArrived which bank it has
    // reached.
    _raftEvents->OnArrivedRaft();
    if (_curMoveType == MoveType::Front) {
        _curMoveType = MoveType::Back;
        // Set here because BeginDeparture does not load a wait: 90 * 2 = 180 frames.
        _restDepartureWatiFrame =
            GameDefine::Raft::DepartureWatiFrame * StructureConstants::RaftReturnWaitMultiplier;
        BeginDeparture();
    } else {
        _curMoveType = MoveType::Front;
        // UpdateState does nothing in this state until the next BeginDeparture, which will use the
        // wait restored below.
        _curState = State::StayPlace;
        _restDepartureWatiFrame = GameDefine::Raft::DepartureWatiFrame;
    }
}

}  // namespace HC
