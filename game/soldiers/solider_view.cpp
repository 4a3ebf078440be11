/*
 * Connects a soldier's scene object to its Solider. Configure reads the template references, then
 * Init gathers the components beside the view and hands them to the soldier together with the view
 * itself. From then on the soldier can drive the scene through the view's event methods, which
 * re-parent, show, hide and animate the object. Those methods use the pointers Init stored without
 * checking them, so Init has to come first.
 */
#include "game/soldiers/solider_view.h"

#include <string>

#include "engine/core/errors.h"
#include "engine/core/registry.h"
#include "engine/core/settings.h"
#include "engine/physics/capsule_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/soldiers/actor_animation.h"
#include "game/soldiers/solider.h"
#include "game/soldiers/solider_animation.h"
#include "game/soldiers/solider_collision.h"
#include "game/soldiers/solider_constants.h"
#include "game/soldiers/solider_status.h"

namespace HC {

namespace {

template <class T>
T* Require(T* part, const engine::SceneObject& object, std::string_view what) {
    // Stops set-up with the object's name in the message; otherwise the pointer passes through, so
    // a lookup can be wrapped in place.
    if (!part) {
        throw engine::GameError("soldier object '" + object.name() + "' has no " +
                                std::string(what));
    }
    return part;
}

}  // namespace

void SoliderView::Configure(engine::Settings& settings) {
    // Both are needed once the soldier is set up: refused here, where validate sees it too.
    engine::SceneObject* view = settings.Object("viewTransform");
    if (!view) settings.Fail("viewTransform", "missing: the object that turns toward targets");
    _viewTransform = view->transform();
    _soliderAnimation = settings.Ref<SoliderAnimation>("soliderAnimation");
    if (!_soliderAnimation)
        settings.Fail("soliderAnimation", "missing: the SoliderAnimation of the soldier's model");
    // Optional, unlike the two above: it may stay null, and Init tests it before use.
    _effectObject = settings.Object("effectObject");
}

void SoliderView::Init(Solider* solider, engine::Transform* actorRoot, bool isBattleField) {
    engine::SceneObject& object = *gameObject();
    _solider = solider;
    _actorRoot = actorRoot;
    // Taken before any re-parenting below, so it is relative to the template's parent.
    // OnDisplayActor writes it back when hiding.
    _initLocalPosition = transform()->localPosition();
    _rigidbody2D = Require(GetComponent<engine::Rigidbody2D>(), object, "Rigidbody2D");
    _actorAnimation = Require(GetComponent<ActorAnimation>(), object, "ActorAnimation");
    auto* capsuleCollider =
        Require(GetComponent<engine::CapsuleCollider2D>(), object, "CapsuleCollider2D");
    auto* status = Require(GetComponent<SoliderStatus>(), object, "soldier status");
    auto* collision = Require(GetComponent<SoliderCollision>(), object, "SoliderCollision");
    Require(_viewTransform, object, "view transform");
    Require(_soliderAnimation, object, "SoliderAnimation");

    // Comes before the soldier's own Init, which receives this view as its way to play animations.
    _actorAnimation->Init();
    if (isBattleField && actorRoot) transform()->SetParent(actorRoot, true);
    const float scale = status->scale();
    // Set after the re-parenting, so the local scale ends up as the status gives it.
    transform()->localScale(engine::Vector3(scale, scale, scale));

    // The view goes in twice, once for each of the two event interfaces it implements.
    solider->Init(_viewTransform, status, collision, _soliderAnimation, _rigidbody2D,
                  capsuleCollider, isBattleField, this, this);

    if (_effectObject) _effectObject->SetActive(false);
    object.SetActive(isBattleField);
}

void SoliderView::SetParent(engine::Transform* parent) {
    transform()->SetParent(parent, true);
}

void SoliderView::SetActorRootParent() {
    transform()->SetParent(_actorRoot, true);
}

void SoliderView::OnDisplayActor(bool isDisplay, float rotatinZ, engine::Vector3 diplayPosition) {
    (void)rotatinZ;
    if (isDisplay) {
        transform()->SetParent(_actorRoot, true);
        transform()->localEulerAngles(engine::Vector3(SoliderConstants::DisplayEulerX, 0, 0));
        // The z of `diplayPosition` is dropped: (1, 2, 5) places the soldier at (1, 2, -0.005).
        transform()->position(
            engine::Vector3(diplayPosition.x, diplayPosition.y, SoliderConstants::DisplayDepth));
    } else {
        // Local to the current parent, which hiding does not change.
        transform()->localPosition(_initLocalPosition);
    }
    // Comes last, so a shown soldier is already in place when it becomes active.
    gameObject()->SetActive(isDisplay);
}

void SoliderView::OnPlayAnimation(std::string_view animationTrigger, bool possibleRepeat) {
    if (possibleRepeat) {
        _actorAnimation->PossibleRepeatPlayAnimation(animationTrigger);
    } else {
        _actorAnimation->PlayAnimation(animationTrigger);
    }
}

INKFRONT_REGISTER_COMPONENT(SoliderView);

}  // namespace HC
