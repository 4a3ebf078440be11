/// The raft's trip: wait, sail to the far bank, let the soldiers go, wait twice as long and sail
/// back empty.
#pragma once

#include "game/definitions/enum_names.h"
#include "game/structures/raft_events.h"

namespace engine {
class Transform;
}

namespace HC {

class RaftStatus;

class Departure final : public IGetInState {
  public:
    HC_NESTED_ENUM(State, StayPlace, Wait, Move);
    HC_NESTED_ENUM(MoveType, Front, Back);

    /// `raftEvents` is the raft that owns this behaviour.
    explicit Departure(IRaftEvents* raftEvents) : _raftEvents(raftEvents) {}

    /// Binds the trip to the raft's banks and moving transform; the first wait is 90 frames.
    void Init(RaftStatus* raftStatus, engine::Transform* raftTransform);
    /// Starts a trip toward the bank of the current move type: the dock shows and the wait
    /// begins.
    void BeginDeparture();
    bool isUpdate() const override { return _isUpdate; }
    /// One frame of waiting and/or moving.
    void UpdateState() override;
    /// One frame of waiting; at its end the raft starts to move.
    void WaitDeparture();
    /// One step toward the bank, or the arrival.
    void UpdateDeparture();

    /// The trip under way (or next) is outward.
    bool isFrontArrived() const { return _curMoveType == MoveType::Front; }
    State state() const { return _curState; }
    MoveType moveType() const { return _curMoveType; }
    int restMoveFrame() const { return _restMoveFrame; }
    int restDepartureWatiFrame() const { return _restDepartureWatiFrame; }
    engine::Transform* targetTransform() const { return _targetTransform; }

  private:
    State _curState = State::StayPlace;
    MoveType _curMoveType = MoveType::Front;
    bool _isUpdate = false;
    engine::Transform* _raftTransform = nullptr;
    RaftStatus* _raftStatus = nullptr;
    engine::Transform* _targetTransform = nullptr;
    int _restMoveFrame = 0;
    int _restDepartureWatiFrame = 0;
    IRaftEvents* _raftEvents;
};

}  // namespace HC
