/*
 * Ties a cannon's scene object to its Canon model. Configure reads the parts of both looks, Init
 * picks one set by the status's army and passes this view to the cannon as its status, view and
 * animation receiver, and the cannon then calls back to show, hide or animate the object.
 * Configure has to run before Init, and Init before any of those callbacks, since the animator in
 * use is chosen there.
 */
#include "game/structures/canon_view.h"

#include <string>

#include "engine/animation/animator.h"
#include "engine/core/registry.h"
#include "engine/core/settings.h"
#include "game/structures/canon.h"
#include "game/structures/canon_animation.h"
#include "game/structures/canon_status.h"
#include "game/structures/structure_constants.h"
#include "game/structures/structure_parts.h"

namespace HC {

INKFRONT_REGISTER_COMPONENT(CanonView);

namespace {

// A null object yields a null transform, so Configure can read every setting first and report
// missing keys afterwards.
engine::Transform* TransformOf(engine::SceneObject* object) {
    return object ? object->transform() : nullptr;
}

}  // namespace

void CanonView::Configure(engine::Settings& settings) {
    _ownTurnTableTransform = TransformOf(settings.Object("ownTurnTableTransform"));
    _enemyTurnTableTransform = TransformOf(settings.Object("enemyTurnTableTransform"));
    _ownCanonAnimator = settings.Ref<engine::Animator>("ownCanonAnimator");
    _enemyCanonAnimator = settings.Ref<engine::Animator>("enemyCanonAnimator");
    _ownCanonAnimation = settings.Ref<CanonAnimation>("ownCanonAnimation");
    _enemyCanonAnimation = settings.Ref<CanonAnimation>("enemyCanonAnimation");
    // Either army may use the view (its status says which when the pools are filled), so both
    // looks must be there for the template to be one the game can take.
    for (const char* key : {"ownTurnTableTransform", "enemyTurnTableTransform", "ownCanonAnimator",
                            "enemyCanonAnimator", "ownCanonAnimation", "enemyCanonAnimation"})
        if (!settings.Has(key)) settings.Fail(key, "missing: a cannon view needs both looks");
}

void CanonView::Init(Canon* canon, Bullet* bullet) {
    _canon = canon;
    CanonStatus* status = canonStatus();
    if (!status) throw MissingPart(*gameObject(), "CanonStatus");
    status->Init();
    // Any army other than Enemy gets the own look.
    const bool isEnemy = status->armyType() == ArmyType::Enemy;
    _animator = isEnemy ? _enemyCanonAnimator : _ownCanonAnimator;
    _turnTableTransform = isEnemy ? _enemyTurnTableTransform : _ownTurnTableTransform;
    _canonAnimation = isEnemy ? _enemyCanonAnimation : _ownCanonAnimation;
    const std::string look = isEnemy ? "enemy" : "own";
    // The keys were checked in Configure, but the chosen pointers are checked again before the
    // cannon receives them, because Canon::Init dereferences the relay at once.
    if (!_animator) throw MissingPart(*gameObject(), look + " cannon animator");
    if (!_turnTableTransform) throw MissingPart(*gameObject(), look + " turntable");
    if (!_canonAnimation) throw MissingPart(*gameObject(), look + " CanonAnimation");
    canon->Init(transform(), _turnTableTransform, status, _canonAnimation, bullet, this, this,
                this);
    // The cannon starts hidden and stays so until BeginBattleField displays it.
    gameObject()->SetActive(false);
}

void CanonView::OnDisplayActor(bool isDisplay, float rotatinZ, engine::Vector3 diplayPosition) {
    (void)rotatinZ;
    // Hiding leaves the transform alone, which is why the cannon can pass a zero position when its
    // defeat ends.
    if (isDisplay) {
        transform()->localEulerAngles(
            engine::Vector3(StructureConstants::CanonDisplayEulerX, 0, 0));
        // The caller's z is replaced by the fixed display depth: (3, 2, 7) is placed at (3, 2,
        // CanonDisplayDepth).
        transform()->position(engine::Vector3(diplayPosition.x, diplayPosition.y,
                                              StructureConstants::CanonDisplayDepth));
    }
    // Activation comes last, so the object is already in place when it appears.
    gameObject()->SetActive(isDisplay);
}

void CanonView::OnPlayAnimation(std::string_view animationTrigger, bool possibleRepeat) {
    (void)possibleRepeat;
    _animator->SetTrigger(animationTrigger);
}

void CanonView::OnHpGaugeValue(float gaugeValue) {
    (void)gaugeValue;
}

CanonStatus* CanonView::canonStatus() const {
    // Looked up on every call and may be null; Init turns that case into an error.
    return GetComponent<CanonStatus>();
}

}  // namespace HC
