/// The soldier behaviour of dying: the death pose plays until the model's OnDestruction event.
#pragma once

#include "game/soldiers/actor_interfaces.h"

namespace engine {
class Rigidbody2D;
class CapsuleCollider2D;
}  // namespace engine

namespace HC {

class Killed final : public ISoliderState {
  public:
    void Init(IActorAnimationEvents* animationEvents, engine::Rigidbody2D* rigidbody2D,
              engine::CapsuleCollider2D* capsuleCollider);
    /// Others pass through the body, which stops; "Defeat" plays.
    void BeginKilled();

    bool isUpdate() const override { return false; }
    void UpdateState() override {}

  private:
    IActorAnimationEvents* _animationEvents = nullptr;
    engine::Rigidbody2D* _rigidbody2D = nullptr;
    engine::CapsuleCollider2D* _capsuleCollider = nullptr;
};

}  // namespace HC
