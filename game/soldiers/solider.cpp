/*
 * Switches a soldier between its five behaviours; _currentState points at the member that
 * UpdateFromController runs. Orders, contacts and animation events arrive here, are checked
 * against the current behaviour, and usually make another one current before starting it. Results
 * go out through _viewEvents and _battleEvents. A soldier's round is placement, march, battle,
 * death, and then waiting off the field until it is placed again. Init must precede Bind, which
 * uses the collision component unchecked.
 */
#include "game/soldiers/solider.h"

#include <limits>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "game/definitions/battle_events.h"
#include "game/drawing/region_index.h"
#include "game/scene/solider_effect_view.h"
#include "game/soldiers/solider_animation.h"
#include "game/soldiers/solider_collision.h"
#include "game/soldiers/solider_constants.h"
#include "game/soldiers/solider_status.h"

namespace HC {

// The march gets `this` before the soldier is complete, which works because it only stores the
// pointer. The army given here must match the status's: canCutRegion reads this one, the march
// reads the status.
Solider::Solider(UnitSide unitSide, ArmyType armyType, engine::Transform* castleTransform,
                 UnitAttackType unitAttackType)
    : _stayPlace(GameDefine::Solider::SoliderMoveSpeed),
      _march(GameDefine::Solider::SoliderMoveSpeed, castleTransform, unitAttackType, this),
      _battle(this, GameDefine::Solider::SoliderMoveSpeed, this),
      _armyType(armyType),
      _unitSide(unitSide) {}

void Solider::Init(engine::Transform* viewTransform, SoliderStatus* soliderStatus,
                   SoliderCollision* soliderCollision, SoliderAnimation* soliderAnimation,
                   engine::Rigidbody2D* rigidbody2D, engine::CapsuleCollider2D* capsuleCollider,
                   bool isBattleField, ISoliderViewEvents* viewEvents,
                   IActorAnimationEvents* animationEvents) {
    _viewTransform = viewTransform;
    _soliderStatus = soliderStatus;
    _regions = &viewTransform->gameObject()->engine().GetSystem<RegionIndex>();
    _isBattleField = isBattleField;
    _rigidbody2D = rigidbody2D;
    _soliderType = soliderStatus->soliderType();
    // An attacker that starts on the field gets no behaviour here, so UpdateFromController does
    // nothing for it until some order picks one.
    if (!isBattleField || _unitSide != UnitSide::Offence) _currentState = &_stayPlace;

    _viewEvents = viewEvents;
    _collision = soliderCollision;
    soliderAnimation->animationEvents(this);
    soliderCollision->solider(this);

    soliderStatus->Init(_unitSide);

    _killed.Init(animationEvents, rigidbody2D, capsuleCollider);
    _stayPlace.Init(viewTransform, soliderStatus, rigidbody2D, capsuleCollider, animationEvents);
    _march.Init(viewTransform, soliderStatus, rigidbody2D, capsuleCollider, animationEvents);
    _battle.Init(viewTransform, soliderStatus, rigidbody2D, capsuleCollider, animationEvents);
    _settlement.Init(capsuleCollider, animationEvents, rigidbody2D);
}

void Solider::Bind(IBattleEvents* battleEvents) {
    _battleEvents = battleEvents;
    _march.Bind(battleEvents);
    _battle.Bind(battleEvents);
    _collision->battleEvents(battleEvents);
}

void Solider::UpdateFromController() {
    if (_currentState) _currentState->UpdateState();
}

ActorStatus* Solider::actorStatus() const {
    return _soliderStatus;
}

bool Solider::canGenerate() const {
    // Being off the field is not enough: a dying soldier is off it too, but must finish its death
    // animation before it can be placed again.
    return !_isBattleField && IsCurrent(_stayPlace);
}

bool Solider::canCutRegion() const {
    if (_armyType != ArmyType::Enemy || !_isBattleField) return false;
    if (!IsCurrent(_march) && !IsCurrent(_battle)) return false;
    // The ray probe comes last because it is the costly part; the flag and state checks rule out
    // other soldiers first.
    return IsFrontDrawRegion();
}

void Solider::BeginBattleField(engine::Vector3 position, bool increase) {
    _soliderStatus->ReturnBattleField();
    _isBattleField = true;
    _isIncrease = increase;
    // A placed soldier is an attacker from now on, whatever side it was built with, so after a won
    // fight it marches on and does not return to a post.
    _unitSide = UnitSide::Offence;
    _viewEvents->OnDisplayActor(true, 0, position);
    BeginMarch();
}

void Solider::BeginStayPlace() {
    // Keeps a repeated order from restarting the move to the initial position.
    if (IsCurrent(_stayPlace)) return;
    _currentState = &_stayPlace;
    _stayPlace.BeginMoveToInitPosition();
}

void Solider::BeginMarch() {
    _currentState = &_march;
    _march.BeginMarch();
}

void Solider::BeginMoveToTarget(const std::vector<engine::Transform*>& targetPointsTransform) {
    // The march becomes current even if it ignores the request. With an empty list, for example,
    // the soldier goes on in the march mode it already had.
    _currentState = &_march;
    _march.BeginMarch(targetPointsTransform);
}

void Solider::BeginMoveToTarget(engine::Transform* targetTransform) {
    _currentState = &_march;
    _march.BeginMarch(targetTransform);
}

void Solider::KilledPartherActor() {
    if (_unitSide == UnitSide::Offence) {
        BeginMarch();
    } else {
        BeginStayPlace();
    }
}

// Relies on BeginBattle having ruled out a busy soldier and a null partner.
void Solider::EngageBattle(IActorBase* partnerActor) {
    const bool standingArcher =
        _soliderType == GameDefine::Solider::ArcherType &&
        (_unitSide == UnitSide::Defence || _unitSide == UnitSide::CastleDefence);
    if (standingArcher) {
        BeginAttack(partnerActor, false);
        return;
    }
    _currentState = &_battle;
    _battle.BeginBattleProcess(partnerActor);
}

void Solider::BeginAttack(IActorBase* partnerActor, bool isMovingBattle) {
    if (IsBusy() || !partnerActor) return;
    _currentState = &_battle;
    _battle.BeginAttack(partnerActor, isMovingBattle);
}

void Solider::DamageFromActor(float damage) {
    if (_stopAttack || !_isBattleField) return;
    // Damage goes in as a negative change. The test below needs the status to stop at exactly 0: 5
    // hp hit for 8 must read 0, not -3.
    _soliderStatus->hp(-damage);
    if (_soliderStatus->hp() == 0.0f) {
        Killed();
        // A deadly blow is reported as a kill only, not as damage as well.
        return;
    }
    if (_battleEvents) _battleEvents->OnDamagedSolider(this, _viewTransform->position());
}

void Solider::Killed() {
    if (IsCurrent(_killed)) return;
    // Cleared first, so that damage arriving during the steps below is ignored. The kill is
    // reported last, when listeners already find the soldier dying but its view still where it
    // fell.
    _isBattleField = false;
    _battle.EndBattle();
    _currentState = &_killed;
    _killed.BeginKilled();
    if (_battleEvents) _battleEvents->OnKilledSolider(this, _viewTransform->position());
}

void Solider::BeginSettlement(bool isSettlement) {
    _stopAttack = true;
    _battle.EndBattle();
    _currentState = &_settlement;
    _settlement.BeginSettlement(isSettlement);
}

void Solider::OnAttackAnimation() {
    // A blow from a clip still playing after the fight has ended is dropped.
    if (IsCurrent(_battle)) _battle.AttackToPartnerActor();
}

void Solider::OnDestructionAnimation() {
    // The defeat animation at the end of the level raises this event too; the check keeps such a
    // soldier from being hidden.
    if (!IsCurrent(_killed)) return;
    // The effect goes back to its pool here; forgetting it keeps this soldier from ending it
    // again once another soldier has taken it.
    if (_effect) _effect->EndEffect();
    _effect = nullptr;
    _viewEvents->OnDisplayActor(false, 0, engine::Vector3::zero());
    // Set directly, since BeginStayPlace would also start a move to the initial position. From
    // here canGenerate is true.
    _currentState = &_stayPlace;
}

bool Solider::IsFrontDrawRegion() const {
    using namespace SoliderConstants;
    engine::FrameProfile::Scope profiled(_viewTransform->gameObject()->engine().frameProfile(),
                                         engine::FrameProfile::Phase::Probes);
    const engine::Vector3 position = _viewTransform->position();
    const engine::Vector3 forward = _viewTransform->forward();
    const engine::Vector3 right = _viewTransform->right();
    // Uses the world's forward axis, not the soldier's, to shift the ray starts towards the
    // camera.
    const engine::Vector3 lift = engine::Vector3::forward() * -FrontRegionRayHeight;
    const RegionIndex& regions = *_regions;
    const int drawLineArea = GameDefine::Layer::DrawLineArea();
    const float sides[] = {0.0f, 1.0f, -1.0f};
    for (float side : sides) {
        for (int k = 1; k <= GameDefine::Solider::MaxRayCount; ++k) {
            const float d = FrontRegionRayStep * static_cast<float>(k);
            // Side and forward offsets are equal, so the outer fans run at 45 degrees. With a step
            // of 0.5, k = 2 tests 1 ahead, then 1 ahead and 1 to the right, then the same to the
            // left.
            const engine::Vector3 origin = position + right * (side * d) + forward * d + lift;
            if (regions.AnyMeetsRayToCamera(origin, drawLineArea)) return true;
        }
    }
    return false;
}

void Solider::SetEffect(SoliderEffectView* effect, EffectType effectType) {
    // The old effect ends even when the new one is null, so passing null just clears it.
    if (_effect) _effect->EndEffect();
    _effect = effect;
    if (!effect) return;
    engine::Vector3 position = _viewTransform->position();
    if (effectType == EffectType::HitEffect) {
        position += _viewTransform->forward() * SoliderConstants::HitEffectForwardOffset -
                    engine::Vector3::forward() * SoliderConstants::HitEffectCameraOffset;
    }
    effect->BeginEffect(position);
}

void Solider::SetParent(engine::Transform* parent) {
    _viewEvents->SetParent(parent);
}

void Solider::SetActorRootParent() {
    _viewEvents->SetActorRootParent();
}

}  // namespace HC
