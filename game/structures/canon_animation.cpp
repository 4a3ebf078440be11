/*
 * Turns the operation names carried by animation events into calls on the receiver; a known name
 * counts as handled even when no receiver is set, while an unknown one returns false and changes
 * nothing.
 */
#include "game/structures/canon_animation.h"

#include "engine/core/registry.h"
#include "game/structures/canon_events.h"

namespace HC {

INKFRONT_REGISTER_COMPONENT(CanonAnimation);

void CanonAnimation::FireBulletAnimation() {
    if (_canonAnimationEvents) _canonAnimationEvents->OnFireAnimation();
}

void CanonAnimation::OnDestruction() {
    if (_canonAnimationEvents) _canonAnimationEvents->OnDestructionAnimation();
}

bool CanonAnimation::OnAnimationEvent(std::string_view operation) {
    if (operation == "FireBulletAnimation") {
        FireBulletAnimation();
        return true;
    }
    if (operation == "OnDestruction") {
        OnDestruction();
        return true;
    }
    return false;
}

}  // namespace HC
