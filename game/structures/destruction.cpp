/*
 * Starts the cannon's defeat animation through the events object from Init, which must therefore
 * be called first.
 */
#include "game/structures/destruction.h"

#include "game/definitions/game_define.h"

namespace HC {

void Destruction::Init(IActorAnimationEvents* animationEvents) {
    _animationEvents = animationEvents;
}

void Destruction::BeginDestruction() {
    _animationEvents->OnPlayAnimation(GameDefine::CanonAnimationTrigger::Defeat, false);
}

}  // namespace HC
