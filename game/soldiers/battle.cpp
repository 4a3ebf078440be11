/*
 * Runs one soldier's fight as a small state machine. A fight starts either in BeginBattleProcess,
 * which approaches until the partner is within reach, or in BeginAttack, which starts in a
 * striking state; both need the body and status stored by Init. UpdateState then turns and moves
 * the soldier, while damage is dealt separately by AttackToPartnerActor. Once the partner leaves
 * the field, the fight drops it and hands control back through the soldier events.
 */
#include "game/soldiers/battle.h"

#include "engine/core/object.h"
#include "engine/physics/capsule_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/definitions/battle_events.h"
#include "game/soldiers/solider_constants.h"
#include "game/soldiers/solider_motion.h"
#include "game/soldiers/solider_status.h"
#include "game/soldiers/trilemma.h"

namespace HC {

namespace Trigger = GameDefine::SoliderAnimationTrigger;

Battle::Battle(IActorBase* actor, float marchSpeed, ISoliderEvents* soliderEvents)
    : _marchSpeed(marchSpeed), _myActor(actor), _soliderEvents(soliderEvents) {}

void Battle::Init(engine::Transform* viewTransform, SoliderStatus* soliderStatus,
                  engine::Rigidbody2D* rigidbody2D, engine::CapsuleCollider2D* capsuleCollider,
                  IActorAnimationEvents* animationEvents) {
    _viewTransform = viewTransform;
    _soliderStatus = soliderStatus;
    _rigidbody2D = rigidbody2D;
    _capsuleCollider = capsuleCollider;
    _animationEvents = animationEvents;
    // Kept because striking sets the body's gravity to 0, and the next approach has to restore it.
    _gravityScale = SoliderMotion::GravityScale(soliderStatus->armyType());
}

bool Battle::PartnerIsSolider() const {
    return _partnerActor->actorStatus()->actorType() == ActorType::Solider;
}

void Battle::BeginBattleProcess(IActorBase* partnerActor) {
    _state = State::MoveToPartnerActor;
    _capsuleCollider->isTrigger(false);
    // An earlier standing fight may have switched simulation off, and without it the velocity set
    // below would not move the body.
    _rigidbody2D->simulated(true);
    _rigidbody2D->gravityScale(_gravityScale);
    SoliderMotion::MoveForward(*_rigidbody2D, *_viewTransform, _marchSpeed);

    _partnerActor = partnerActor;
    // Starts again from 1 so that a factor from an earlier soldier fight does not carry over to a
    // castle, tent or cannon.
    _attackCoefficient = 1.0f;
    if (PartnerIsSolider()) {
        const auto* partnerStatus = static_cast<const SoliderStatus*>(partnerActor->actorStatus());
        _attackCoefficient *= TrilemmaRule::AttackCoefficient(_soliderStatus->soliderType(),
                                                              partnerStatus->soliderType());
    }
    _attackRangeOffset = 0;
    _animationEvents->OnPlayAnimation(Trigger::Running, false);

    const ActorStatus* partnerStatus = partnerActor->actorStatus();
    // Distance is measured to the partner's position, so large partners extend the reach. With an
    // attackable range of 1 and a partner size of 2, a soldier strikes a castle from 3 and a tent,
    // at half its size, from 2.
    if (partnerStatus->actorType() == ActorType::Tent) {
        _attackRangeOffset = partnerStatus->scaleRange() * SoliderConstants::TentScaleRangeRate;
    } else if (partnerStatus->actorType() == ActorType::Castle) {
        _attackRangeOffset = partnerStatus->scaleRange();
    }
    _isUpdate = true;
}

void Battle::BeginAttack(IActorBase* partnerActor, bool isMovingBattle) {
    _state = State::BattlePartnerActor;
    _isMovingBattle = isMovingBattle;
    _partnerActor = partnerActor;
    _rigidbody2D->simulated(isMovingBattle);
    if (partnerActor->actorStatus()->actorType() == ActorType::Castle) {
        _animationEvents->OnPlayAnimation(_soliderStatus->attackAnimationTrigger(), false);
        _rigidbody2D->gravityScale(0);
        // In this state UpdateState still turns the soldier but runs neither CloseIn nor
        // KeepDistance.
        _state = State::BattleCastle;
    }
    if (!isMovingBattle) {
        _animationEvents->OnPlayAnimation(_soliderStatus->attackAnimationTrigger(), false);
    }
    _isUpdate = true;
}

void Battle::AttackToPartnerActor() {
    // UpdateState clears the partner when it leaves the field, so a blow event arriving after that
    // does nothing.
    if (!_partnerActor) return;
    _partnerActor->DamageFromActor(_soliderStatus->attack() * _attackCoefficient);
    const ActorStatus* partnerStatus = _partnerActor->actorStatus();
    if (partnerStatus->actorType() == ActorType::Castle && _battleEvents) {
        _battleEvents->OnDamagedCastle(partnerStatus->armyType(), _myActor);
    }
}

void Battle::UpdateState() {
    if (!_isUpdate) return;
    if (!_partnerActor->isBattleField()) {
        // Both fields are cleared before the callback, so a fight started from inside it keeps its
        // own partner and stays running.
        _partnerActor = nullptr;
        _isUpdate = false;
        _soliderEvents->KilledPartherActor();
        return;
    }
    const engine::Vector3 position = _viewTransform->position();
    const engine::Vector3 partnerPosition = _partnerActor->viewTransform()->position();
    const engine::Vector2 offset = (partnerPosition - position).xy();
    if (SoliderMotion::HasDirection(offset)) {
        _viewTransform->rotation(engine::Quaternion::Slerp(
            _viewTransform->rotation(), _lookAlong(offset), SoliderConstants::BattleTurnFactor));
    }
    const float distance = SoliderMotion::PlaneDistance(position, partnerPosition);
    // CloseIn can switch the state, in which case a moving fight also runs KeepDistance in this
    // same frame.
    if (_state == State::MoveToPartnerActor) CloseIn(distance);
    if (_state == State::BattlePartnerActor && _isMovingBattle) KeepDistance(distance);
}

void Battle::CloseIn(float distance) {
    SoliderMotion::KeepSpeed(*_rigidbody2D, *_viewTransform, _marchSpeed);
    if (distance <= _soliderStatus->attackableRange() + _attackRangeOffset) {
        _state = State::BattlePartnerActor;
        _rigidbody2D->gravityScale(0);
        _rigidbody2D->velocity(engine::Vector2::zero());
        _animationEvents->OnPlayAnimation(_soliderStatus->attackAnimationTrigger(), false);
    }
}

void Battle::KeepDistance(float distance) {
    if (distance <= SoliderConstants::KeepDistanceRangeRate * _soliderStatus->attackableRange()) {
        _rigidbody2D->velocity(engine::Vector2::zero());
        return;
    }
    // Soldiers and cannons are followed when they get out of range. For other partners the
    // velocity is left alone, so a soldier that CloseIn stopped at a tent's extended reach is not
    // driven on into it.
    const ActorType partnerType = _partnerActor->actorStatus()->actorType();
    if (partnerType == ActorType::Solider || partnerType == ActorType::Cannon) {
        SoliderMotion::KeepSpeed(*_rigidbody2D, *_viewTransform, _marchSpeed);
    }
}

}  // namespace HC
