/// The soldier behaviour of waiting at its spot (off the field, or standing guard) and of
/// walking back to that spot after a fight.
#pragma once

#include "engine/math/math.h"
#include "game/soldiers/actor_interfaces.h"

namespace engine {
class Transform;
class Rigidbody2D;
class CapsuleCollider2D;
}  // namespace engine

namespace HC {

class SoliderStatus;

class StayPlace final : public ISoliderState {
  public:
    enum class State { Wait = 0, ReturnInit = 1 };

    /// `marchSpeed` is the soldier's march speed; walking back uses a quarter of it.
    explicit StayPlace(float marchSpeed);

    /// Records the view transform's world position as the spot to return to.
    void Init(engine::Transform* viewTransform, SoliderStatus* soliderStatus,
              engine::Rigidbody2D* rigidbody2D, engine::CapsuleCollider2D* capsuleCollider,
              IActorAnimationEvents* animationEvents);
    void BeginMoveToInitPosition();

    bool isUpdate() const override { return _isUpdate; }
    void UpdateState() override;

    State state() const { return _state; }
    engine::Vector3 initPosition() const { return _initPosition; }

  private:
    bool _isUpdate = false;
    State _state = State::Wait;
    float _marchSpeed;
    engine::Vector3 _initPosition{};
    float _gravityScale = 0;
    engine::Transform* _viewTransform = nullptr;
    engine::Rigidbody2D* _rigidbody2D = nullptr;
    engine::CapsuleCollider2D* _capsuleCollider = nullptr;
    IActorAnimationEvents* _animationEvents = nullptr;
};

}  // namespace HC
