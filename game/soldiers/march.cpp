/*
 * Walks a soldier over the field as a small state machine held in _curMarchType. A BeginMarch
 * overload picks the mode and target, and Walk then readies the body and switches updates on. Each
 * UpdateState first casts a ray at the ground, which may change the mode, then keeps the speed and
 * corrects the heading. An entrance of the soldier's army turns a straight or castle march into an
 * entrance march; a boarding place ends an entrance or target march and restarts the plain one.
 * Init must come first, because Walk uses its pointers unchecked.
 */
#include "game/soldiers/march.h"

#include <limits>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/physics/capsule_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/definitions/battle_events.h"
#include "game/definitions/tuning_option_manager.h"
#include "game/soldiers/solider_constants.h"
#include "game/soldiers/solider_motion.h"
#include "game/soldiers/solider_status.h"
#include "game/soldiers/tuning_access.h"

namespace HC {

namespace {
// Boarding colliders that one point of the field can lie in at once, and more.
constexpr size_t kGroundHitsRoom = 4;

// Layer 3 gives 8 (binary 1000). A negative layer adds no bit, as shifting by a negative count is
// undefined.
int LayerBit(int layer) {
    return layer < 0 ? 0 : 1 << layer;
}
}  // namespace

March::March(float marchSpeed, engine::Transform* castleTransform, UnitAttackType unitAttackType,
             Solider* solider)
    : _castleTransform(castleTransform),
      _solider(solider),
      _marchSpeed(marchSpeed),
      _unitAttackType(unitAttackType) {}

void March::Init(engine::Transform* viewTransform, SoliderStatus* soliderStatus,
                 engine::Rigidbody2D* rigidbody2D, engine::CapsuleCollider2D* capsuleCollider,
                 IActorAnimationEvents* animationEvents) {
    _viewTransform = viewTransform;
    _physics = &viewTransform->gameObject()->engine().GetSystem<engine::PhysicsWorld>();
    _soliderStatus = soliderStatus;
    _rigidbody2D = rigidbody2D;
    _capsuleCollider = capsuleCollider;
    _animationEvents = animationEvents;
    const ArmyType army = soliderStatus->armyType();
    // Gravity, tag and ray layers are worked out once here, so a later change of the status's army
    // would not reach them.
    _gravityScale = SoliderMotion::GravityScale(army);
    _armyTag = army == ArmyType::Own ? GameDefine::Tag::Own : GameDefine::Tag::Enemy;
    // Only these two layers act on the march: the ground, the regions and the crowd around
    // stay out of the ray's list, which then keeps to the room it has from here.
    _boardingLayers =
        LayerBit(GameDefine::Layer::GetInEntrance()) | LayerBit(GameDefine::Layer::GetInPlace());
    _groundHits.reserve(kGroundHitsRoom);
}

void March::BeginMarch() {
    switch (_unitAttackType) {
        case UnitAttackType::StraightAttack:
            _curMarchType = MarchType::StraightMarch;
            break;
        case UnitAttackType::CastleAttack:
            _curMarchType = MarchType::CastleMarch;
            _targetTransform = _castleTransform;
            break;
        // Ambush units keep the mode they have, which is a straight march on a new soldier.
        case UnitAttackType::AmbushAttack:
            break;
    }
    // Comes after the switch so that the tuning wins: an own StraightAttack soldier still ends up
    // in a castle march.
    if (_soliderStatus->armyType() == ArmyType::Own && RequireTuning().isOwnSoliderMoveToCastle()) {
        _curMarchType = MarchType::CastleMarch;
        _targetTransform = _castleTransform;
    }
    Walk();
}

void March::BeginMarch(const std::vector<engine::Transform*>& targetPointsTransform) {
    // Returns before Walk, so an ignored request leaves animation, body and speed as they were.
    if (_curMarchType == MarchType::TargetMarch || targetPointsTransform.empty()) return;
    const engine::Vector3 position = _viewTransform->position();
    engine::Transform* nearest = targetPointsTransform.front();
    float nearestDistance = SoliderMotion::PlaneDistance(nearest->position(), position);
    for (engine::Transform* point : targetPointsTransform) {
        const float distance = SoliderMotion::PlaneDistance(point->position(), position);
        if (distance < nearestDistance) {
            nearest = point;
            nearestDistance = distance;
        }
    }
    _targetTransform = nearest;
    _curMarchType = MarchType::TargetMarch;
    Walk();
}

void March::BeginMarch(engine::Transform* targetTransform) {
    if (_curMarchType == MarchType::TargetMarch || !targetTransform) return;
    _targetTransform = targetTransform;
    _curMarchType = MarchType::TargetMarch;
    Walk();
}

// Sets the whole physical state anew, because the soldier's other behaviours share this body and
// collider and may have left them stopped or passable.
void March::Walk() {
    _animationEvents->OnPlayAnimation(GameDefine::SoliderAnimationTrigger::Running, true);
    _capsuleCollider->isTrigger(false);
    _rigidbody2D->simulated(true);
    _rigidbody2D->gravityScale(_gravityScale);
    SoliderMotion::MoveForward(*_rigidbody2D, *_viewTransform, _marchSpeed);
    // Nothing in this class clears the flag again; the soldier ends a march by making another
    // behaviour current.
    _isUpdate = true;
}

void March::UpdateState() {
    if (!_isUpdate) return;
    // Runs first so that the branches below see the new mode in the same frame. A march that has
    // just become an entrance march matches neither branch, so its speed and heading are not
    // corrected.
    CheckBoardingDeck();
    if (_curMarchType == MarchType::StraightMarch || _curMarchType == MarchType::GetInPlaceMarch) {
        SoliderMotion::KeepSpeed(*_rigidbody2D, *_viewTransform, _marchSpeed);
        SoliderMotion::StandUpright(*_viewTransform);
    }
    if (_curMarchType == MarchType::CastleMarch || _curMarchType == MarchType::TargetMarch) {
        SoliderMotion::KeepSpeed(*_rigidbody2D, *_viewTransform, _marchSpeed);
        // Without a target the soldier still keeps its speed and only the turning is dropped.
        if (!_targetTransform) return;
        const engine::Vector2 offset =
            (_targetTransform->position() - _viewTransform->position()).xy();
        if (!SoliderMotion::HasDirection(offset)) return;
        // Each update turns by a fraction of the angle that is left. With a factor of 0.1, say, 90
        // degrees become 81, then 72.9, so the turn eases out and depends on the update rate.
        _viewTransform->rotation(engine::Quaternion::Slerp(
            _viewTransform->rotation(), _lookAlong(offset), SoliderConstants::MarchTurnFactor));
    }
}

void March::CheckBoardingDeck() {
    // Only these marches turn at an entrance or a boarding place; the others need no ray.
    if (_curMarchType != MarchType::StraightMarch && _curMarchType != MarchType::CastleMarch &&
        _curMarchType != MarchType::EntranceMarch && _curMarchType != MarchType::TargetMarch)
        return;
    // The ray starts above the soldier along its own up axis and runs back down through its
    // position, so it leans with the soldier.
    const engine::Vector3 origin =
        _viewTransform->position() + _viewTransform->up() * SoliderConstants::GroundRayHeight;
    const engine::Vector3 direction = -_viewTransform->up();
    _physics->GetRayIntersectionAll(engine::Ray(origin, direction),
                                    std::numeric_limits<float>::infinity(), _boardingLayers,
                                    _groundHits);
    for (const engine::RaycastHit2D& hit : _groundHits) {
        engine::Transform* hitTransform = hit.transform();
        if (!hitTransform) continue;
        engine::SceneObject* hitObject = hitTransform->gameObject();
        const int layer = hitObject->layer();
        // The mode is read afresh for each hit, so the order of hits matters. In a straight march,
        // an entrance followed by a place passes both in one frame; a place listed before the
        // entrance is skipped and can only count on a later ray.
        if (_curMarchType == MarchType::StraightMarch || _curMarchType == MarchType::CastleMarch) {
            if (layer == GameDefine::Layer::GetInEntrance() && hitObject->CompareTag(_armyTag)) {
                _curMarchType = MarchType::EntranceMarch;
                if (_battleEvetns) _battleEvetns->OnEnterGetInEntrance(hitObject, _solider);
            }
        } else if (_curMarchType == MarchType::EntranceMarch ||
                   _curMarchType == MarchType::TargetMarch) {
            if (layer == GameDefine::Layer::GetInPlace()) {
                _curMarchType = MarchType::GetInPlaceMarch;
                if (_battleEvetns) _battleEvetns->OnEnterGetInPlace(hitObject, _solider);
                // Follows the event, so the plain march replaces any mode a handler set. Returning
                // at once keeps the remaining hits from being judged by the restarted mode.
                BeginMarch();
                return;
            }
        }
    }
}

}  // namespace HC
