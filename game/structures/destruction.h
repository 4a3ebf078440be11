/// The cannon's destroyed behaviour: the defeat animation plays until its end event.
#pragma once

#include "game/structures/canon_events.h"

namespace HC {

class Destruction final : public ICanonState {
  public:
    void Init(IActorAnimationEvents* animationEvents);
    /// Fires "Defeat" (no repeat).
    void BeginDestruction();
    bool isUpdate() const override { return _isUpdate; }
    /// Nothing per frame: the defeat animation's end event finishes it.
    void UpdateState() override {}

  private:
    IActorAnimationEvents* _animationEvents = nullptr;
    bool _isUpdate = false;
};

}  // namespace HC
