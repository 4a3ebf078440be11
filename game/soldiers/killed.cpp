/*
 * Stops a soldier's body for its death pose; BeginKilled uses the pointers that Init stored, so
 * Init must run first. Gravity goes as well as velocity, since a pull left on would set the body
 * moving again.
 */
#include "game/soldiers/killed.h"

#include "engine/physics/capsule_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/definitions/game_define.h"

namespace HC {

void Killed::Init(IActorAnimationEvents* animationEvents, engine::Rigidbody2D* rigidbody2D,
                  engine::CapsuleCollider2D* capsuleCollider) {
    _animationEvents = animationEvents;
    _rigidbody2D = rigidbody2D;
    _capsuleCollider = capsuleCollider;
}

void Killed::BeginKilled() {
    _capsuleCollider->isTrigger(true);
    _rigidbody2D->gravityScale(0);
    _rigidbody2D->velocity(engine::Vector2::zero());
    _animationEvents->OnPlayAnimation(GameDefine::SoliderAnimationTrigger::Defeat, false);
}

}  // namespace HC
