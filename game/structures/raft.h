/// A raft: takes soldiers aboard at the near bank until 10 are on it, then carries them to the
/// far bank, lets them go and comes back empty.
#pragma once

#include <vector>

#include "game/structures/boarding.h"
#include "game/structures/departure.h"
#include "game/structures/get_in.h"
#include "game/structures/raft_events.h"

namespace HC {

class RaftStatus;
class Solider;

class Raft final : public GetIn, public IRaftEvents {
  public:
    Raft();

    /// Binds the raft to its view (called by RaftView::Init, once); boarding begins.
    void Init(RaftStatus* raftStatus, engine::Transform* centerTransform,
              engine::Transform* entrancePointTransform, engine::Transform* frontTransform,
              engine::Transform* backTransform);
    /// A soldier reached the boarding place: it rides along from now on, unless it is aboard
    /// already, off the field, or the raft is away.
    void GotInSolider(Solider* solider);
    /// The boarding check while boarding, then the current behaviour.
    void UpdateFromController() override;
    /// Drops soldiers that left the field; with 10 or more aboard the trip starts.
    void CheckUppderLimitSolider();
    /// Starts a trip: no more boarding until the raft is back.
    void BeginDepature();
    /// At the far bank the soldiers go ashore; back at the near bank boarding begins again.
    void OnArrivedRaft() override;
    /// The back object shows while the raft moves.
    void MoveDeparture() override;

    bool canGetIn() const override { return _canGetIn; }
    void canGetIn(bool value) override { _canGetIn = value; }
    /// Where soldiers walk to board.
    engine::Transform* entrancePointTransform() const { return _entrancePointTransform; }
    const std::vector<Solider*>& gotInSoliderList() const { return _gotInSoliderList; }
    bool isUpperLimitCount() const { return _isUpperLimitCount; }
    const IGetInState* currentState() const { return _getInState; }
    const Boarding& boardingState() const { return _boardingState; }
    const Departure& depatureState() const { return _depatureState; }

  private:
    bool _canGetIn = false;
    engine::Transform* _entrancePointTransform = nullptr;
    engine::Transform* _frontTransform = nullptr;
    engine::Transform* _backTransform = nullptr;
    RaftStatus* _raftStatus = nullptr;
    std::vector<Solider*> _gotInSoliderList;
    bool _isUpperLimitCount = false;
    Boarding _boardingState;
    Departure _depatureState;
    IGetInState* _getInState = nullptr;
};

}  // namespace HC
