/*
 * Freezes a soldier in its end pose with the pointers Init stored, so Init must run first; gravity
 * goes too, or it would set the stopped body moving again.
 */
#include "game/soldiers/settlement.h"

#include "engine/physics/capsule_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/definitions/game_define.h"

namespace HC {

namespace Trigger = GameDefine::SoliderAnimationTrigger;

void Settlement::Init(engine::CapsuleCollider2D* capsuleCollider,
                      IActorAnimationEvents* animationEvents, engine::Rigidbody2D* rigidbody2D) {
    _capsuleCollider = capsuleCollider;
    _animationEvents = animationEvents;
    _rigidbody2D = rigidbody2D;
}

void Settlement::BeginSettlement(bool isWin) {
    // A winner's collider is left as it was.
    if (!isWin) _capsuleCollider->isTrigger(true);
    _rigidbody2D->gravityScale(0);
    _rigidbody2D->velocity(engine::Vector2::zero());
    _animationEvents->OnPlayAnimation(isWin ? Trigger::Victory : Trigger::Defeat, true);
}

}  // namespace HC
