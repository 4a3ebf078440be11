/// The interfaces inside a raft: its behaviours and what its trip tells it.
#pragma once

#include "game/soldiers/actor_interfaces.h"

namespace HC {

/// The raft's behaviours (boarding, departure).
class IGetInState : public IActorUpdateState {};

/// Implemented by Raft, called by its Departure.
class IRaftEvents {
  public:
    virtual ~IRaftEvents() = default;
    /// The raft reached the bank it sailed to.
    virtual void OnArrivedRaft() = 0;
    /// The wait is over and the raft starts to move.
    virtual void MoveDeparture() = 0;
};

}  // namespace HC
