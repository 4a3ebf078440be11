/*
 * Sends triggers to the model's animator; both play methods go through Fire, so a forced repeat
 * also counts as the last trigger.
 */
#include "game/soldiers/actor_animation.h"

#include "engine/animation/animator.h"
#include "engine/core/registry.h"

namespace HC {

void ActorAnimation::Init() {
    _animator = GetComponentInChildren<engine::Animator>(true);
}

void ActorAnimation::PlayAnimation(std::string_view trigger) {
    if (trigger == _lastTrigger) return;
    Fire(trigger);
}

void ActorAnimation::PossibleRepeatPlayAnimation(std::string_view trigger) {
    Fire(trigger);
}

void ActorAnimation::Fire(std::string_view trigger) {
    // Recorded even without an animator, so the repeat check does not depend on one.
    _lastTrigger = trigger;
    if (_animator) _animator->SetTrigger(trigger);
}

INKFRONT_REGISTER_COMPONENT(ActorAnimation);

}  // namespace HC
