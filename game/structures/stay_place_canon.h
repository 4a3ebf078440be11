/// The cannon's waiting behaviour: it stands with its turntable straight.
#pragma once

#include "game/structures/canon_events.h"

namespace engine {
class Transform;
}

namespace HC {

class StayPlaceCanon final : public ICanonState {
  public:
    void Init(engine::Transform* turnTableTransform);
    /// The turntable's local rotation angles become zero.
    void ResetTurnTable();
    bool isUpdate() const override { return _isUpdate; }
    /// Waiting does nothing per frame.
    void UpdateState() override {}

  private:
    engine::Transform* _turnTableTransform = nullptr;
    bool _isUpdate = false;
};

}  // namespace HC
