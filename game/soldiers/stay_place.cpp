/*
 * Keeps a soldier at a recorded spot and walks it back there. Init stores the parts and the spot,
 * so it has to run before the other methods. BeginMoveToInitPosition sets the body moving and
 * switches to ReturnInit; UpdateState then holds the speed and corrects the heading until the spot
 * is within the arrival distance, and goes back to Wait.
 */
#include "game/soldiers/stay_place.h"

#include "engine/core/object.h"
#include "engine/physics/capsule_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/soldiers/solider_constants.h"
#include "game/soldiers/solider_motion.h"
#include "game/soldiers/solider_status.h"

namespace HC {

namespace Trigger = GameDefine::SoliderAnimationTrigger;

// The rate is applied once, here, so _marchSpeed already holds the slower walk: at a quarter, a
// march speed of 2 is kept as 0.5.
StayPlace::StayPlace(float marchSpeed)
    : _marchSpeed(marchSpeed * SoliderConstants::StayPlaceSpeedRate) {}

void StayPlace::Init(engine::Transform* viewTransform, SoliderStatus* soliderStatus,
                     engine::Rigidbody2D* rigidbody2D, engine::CapsuleCollider2D* capsuleCollider,
                     IActorAnimationEvents* animationEvents) {
    _viewTransform = viewTransform;
    _rigidbody2D = rigidbody2D;
    _capsuleCollider = capsuleCollider;
    _animationEvents = animationEvents;
    _gravityScale = SoliderMotion::GravityScale(soliderStatus->armyType());
    _initPosition = viewTransform->position();
}

void StayPlace::BeginMoveToInitPosition() {
    _animationEvents->OnPlayAnimation(Trigger::Running, false);
    _capsuleCollider->isTrigger(false);
    _rigidbody2D->gravityScale(_gravityScale);
    SoliderMotion::MoveForward(*_rigidbody2D, *_viewTransform, _marchSpeed);
    _animationEvents->OnPlayAnimation(Trigger::Running, true);
    _state = State::ReturnInit;
}

void StayPlace::UpdateState() {
    if (_state == State::Wait) {
        SoliderMotion::StandUpright(*_viewTransform);
        return;
    }
    SoliderMotion::KeepSpeed(*_rigidbody2D, *_viewTransform, _marchSpeed);
    const engine::Vector3 position = _viewTransform->position();
    if (SoliderMotion::PlaneDistance(position, _initPosition) <=
        SoliderConstants::StayPlaceArriveDistance) {
        // Gravity and velocity are both cleared so that nothing carries the waiting body on;
        // BeginMoveToInitPosition restores the gravity scale.
        _rigidbody2D->gravityScale(0);
        _rigidbody2D->velocity(engine::Vector2::zero());
        _animationEvents->OnPlayAnimation(Trigger::Idle, true);
        _state = State::Wait;
        return;
    }
    // KeepSpeed has already run in this call, so a turn made here can only affect the velocity
    // from the next call on.
    const engine::Vector2 offset = (_initPosition - position).xy();
    if (SoliderMotion::HasDirection(offset))
        _viewTransform->rotation(SoliderMotion::LookAlong(offset));
}

}  // namespace HC
