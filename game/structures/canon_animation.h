/// The animation-event relay on each cannon look's animated model: the attack clip calls
/// "FireBulletAnimation" at the shot, the defeat clip "OnDestruction" at its end.
#pragma once

#include "engine/core/object.h"
#include "engine/math/math.h"

namespace HC {

class ICanonAnimationEvents;

class CanonAnimation final : public engine::Component {
    INKFRONT_COMPONENT(CanonAnimation)

    /// The receiver (the cannon); events before it is set are dropped.
    void canonAnimationEvents(ICanonAnimationEvents* events) { _canonAnimationEvents = events; }
    ICanonAnimationEvents* canonAnimationEvents() const { return _canonAnimationEvents; }
    /// Where the shot under way lands (z 0).
    engine::Vector3 landingCanonPosition() const { return _landingCanonPosition; }
    void landingCanonPosition(engine::Vector3 value) { _landingCanonPosition = value; }

    void FireBulletAnimation();
    void OnDestruction();

    bool OnAnimationEvent(std::string_view operation) override;

  private:
    engine::Vector3 _landingCanonPosition{};
    ICanonAnimationEvents* _canonAnimationEvents = nullptr;
};

}  // namespace HC
