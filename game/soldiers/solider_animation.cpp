/*
 * Turns the event names sent by animation clips into calls on the bound receiver. A known name
 * counts as handled even while no receiver is set; an unknown one returns false.
 */
#include "game/soldiers/solider_animation.h"

#include "engine/core/registry.h"
#include "game/soldiers/actor_interfaces.h"

namespace HC {

void SoliderAnimation::AttackAnimation() {
    if (_animationEvents) _animationEvents->OnAttackAnimation();
}

void SoliderAnimation::OnDestruction() {
    if (_animationEvents) _animationEvents->OnDestructionAnimation();
}

bool SoliderAnimation::OnAnimationEvent(std::string_view operation) {
    if (operation == "AttackAnimation") {
        AttackAnimation();
        return true;
    }
    if (operation == "OnDestruction") {
        OnDestruction();
        return true;
    }
    return false;
}

INKFRONT_REGISTER_COMPONENT(SoliderAnimation);

}  // namespace HC
