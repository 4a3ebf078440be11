/// The raft's boarding behaviour: at the near bank, taking soldiers. The boarding check itself
/// is the raft's own (Raft::CheckUppderLimitSolider), so this behaviour has no frame work.
#pragma once

#include "game/structures/raft_events.h"

namespace HC {

class Boarding final : public IGetInState {
  public:
    bool isUpdate() const override { return _isUpdate; }
    void UpdateState() override {}

  private:
    bool _isUpdate = false;
};

}  // namespace HC
