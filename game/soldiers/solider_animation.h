/// The animation-event relay on a soldier's animated model: the clips call "AttackAnimation" at
/// the moment of a blow and "OnDestruction" at the end of the death or defeat animation.
#pragma once

#include "engine/core/object.h"

namespace HC {

class ISoliderAnimationEvents;

class SoliderAnimation final : public engine::Component {
    INKFRONT_COMPONENT(SoliderAnimation)

    /// The receiver (the soldier); events before it is set are dropped.
    void animationEvents(ISoliderAnimationEvents* events) { _animationEvents = events; }
    ISoliderAnimationEvents* animationEvents() const { return _animationEvents; }

    void AttackAnimation();
    void OnDestruction();

    bool OnAnimationEvent(std::string_view operation) override;

  private:
    ISoliderAnimationEvents* _animationEvents = nullptr;
};

}  // namespace HC
