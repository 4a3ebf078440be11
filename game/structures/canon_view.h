/// The scene side of a cannon: two looks (own and enemy), each with a turntable, an animator and
/// an animation relay; the status's army chooses the look in use.
#pragma once

#include <string_view>

#include "engine/core/object.h"
#include "game/soldiers/actor_interfaces.h"

namespace engine {
class Animator;
}

namespace HC {

class Bullet;
class Canon;
class CanonAnimation;
class CanonStatus;

/// Sits on the cannon's scene object beside its CanonStatus. Settings: "ownTurnTableTransform",
/// "enemyTurnTableTransform" (objects), "ownCanonAnimator", "enemyCanonAnimator" (Animator
/// components) and "ownCanonAnimation", "enemyCanonAnimation" (CanonAnimation components),
/// all six required.
class CanonView final : public engine::Component,
                        public IActorStatusEvents,
                        public IActorViewEvents,
                        public IActorAnimationEvents {
    INKFRONT_COMPONENT(CanonView)

    void Configure(engine::Settings& settings) override;

    /// Binds the view to its cannon (once, at stage set-up) with the look of its army, then
    /// hides the cannon. The bullet is not kept. Throws engine::GameError when the status or a
    /// part of the chosen look is missing.
    void Init(Canon* canon, Bullet* bullet);

    /// Showing puts the cannon at (x, y) of the point, turned so its forward is the parent's +y
    /// (the rotation is not used); then the object is activated or deactivated by the flag.
    void OnDisplayActor(bool isDisplay, float rotatinZ, engine::Vector3 diplayPosition) override;
    /// Fires the trigger on the chosen animator (every time; the flag is not used).
    void OnPlayAnimation(std::string_view animationTrigger, bool possibleRepeat) override;
    /// Cannons show no hit-point bar.
    void OnHpGaugeValue(float gaugeValue) override;

    CanonStatus* canonStatus() const;
    Canon* canon() const { return _canon; }
    engine::Animator* animator() const { return _animator; }
    engine::Transform* turnTableTransform() const { return _turnTableTransform; }
    CanonAnimation* canonAnimation() const { return _canonAnimation; }

  private:
    engine::Transform* _ownTurnTableTransform = nullptr;
    engine::Transform* _enemyTurnTableTransform = nullptr;
    engine::Animator* _ownCanonAnimator = nullptr;
    engine::Animator* _enemyCanonAnimator = nullptr;
    CanonAnimation* _ownCanonAnimation = nullptr;
    CanonAnimation* _enemyCanonAnimation = nullptr;
    engine::Animator* _animator = nullptr;
    engine::Transform* _turnTableTransform = nullptr;
    CanonAnimation* _canonAnimation = nullptr;
    Canon* _canon = nullptr;
};

}  // namespace HC
