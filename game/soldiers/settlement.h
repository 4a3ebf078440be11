/// The soldier behaviour at the end of the level: the victory or defeat pose.
#pragma once

#include "game/soldiers/actor_interfaces.h"

namespace engine {
class Rigidbody2D;
class CapsuleCollider2D;
}  // namespace engine

namespace HC {

class Settlement final : public ISoliderState {
  public:
    void Init(engine::CapsuleCollider2D* capsuleCollider, IActorAnimationEvents* animationEvents,
              engine::Rigidbody2D* rigidbody2D);
    /// The body stops; a loser's collider becomes a trigger; "Victory" or "Defeat" plays.
    void BeginSettlement(bool isWin);

    bool isUpdate() const override { return false; }
    void UpdateState() override {}

  private:
    engine::CapsuleCollider2D* _capsuleCollider = nullptr;
    IActorAnimationEvents* _animationEvents = nullptr;
    engine::Rigidbody2D* _rigidbody2D = nullptr;
};

}  // namespace HC
