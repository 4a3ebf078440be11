/// The scene side of a soldier: shows, hides and re-parents its scene object and fires its
/// animation triggers. Sits on the soldier's root object, beside its body, capsule collider,
/// status, ActorAnimation and SoliderCollision.
///
/// Template settings: "viewTransform" (the child that moves and turns), "soliderAnimation" (the
/// SoliderAnimation on the animated model below it) and "effectObject" (hidden at Init).
#pragma once

#include <string_view>

#include "engine/core/object.h"
#include "game/soldiers/actor_interfaces.h"

namespace engine {
class Rigidbody2D;
}

namespace HC {

class ActorAnimation;
class Solider;
class SoliderAnimation;

class SoliderView final : public engine::Component,
                          public ISoliderViewEvents,
                          public IActorAnimationEvents {
    INKFRONT_COMPONENT(SoliderView)

    void Configure(engine::Settings& settings) override;

    /// Binds the view to its soldier (once, at stage set-up). `actorRoot` is the parent the
    /// soldier is shown under; a soldier on the field is moved under it now. Throws GameError
    /// when a part of the soldier template is missing.
    void Init(Solider* solider, engine::Transform* actorRoot, bool isBattleField);

    void SetParent(engine::Transform* parent) override;
    void SetActorRootParent() override;
    /// Shows the soldier under its actor root at `diplayPosition` (the rotation is not used), or
    /// hides it back at the local position it had at Init.
    void OnDisplayActor(bool isDisplay, float rotatinZ, engine::Vector3 diplayPosition) override;
    void OnPlayAnimation(std::string_view animationTrigger, bool possibleRepeat) override;

    Solider* solider() const { return _solider; }
    engine::Transform* viewTransform() const { return _viewTransform; }
    engine::Transform* actorRoot() const { return _actorRoot; }
    ActorAnimation* actorAnimation() const { return _actorAnimation; }
    SoliderAnimation* soliderAnimation() const { return _soliderAnimation; }
    engine::SceneObject* effectObject() const { return _effectObject; }

  private:
    engine::Transform* _viewTransform = nullptr;
    SoliderAnimation* _soliderAnimation = nullptr;
    engine::SceneObject* _effectObject = nullptr;
    ActorAnimation* _actorAnimation = nullptr;
    Solider* _solider = nullptr;
    engine::Transform* _actorRoot = nullptr;
    engine::Vector3 _initLocalPosition{};
    engine::Rigidbody2D* _rigidbody2D = nullptr;
};

}  // namespace HC
