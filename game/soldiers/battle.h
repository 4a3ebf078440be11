/// The soldier behaviour of fighting: closing in on a partner, then striking it on every blow
/// event of the attack animation until the partner leaves the field.
#pragma once

#include "game/soldiers/actor_interfaces.h"
#include "game/soldiers/solider_motion.h"

namespace engine {
class Transform;
class Rigidbody2D;
class CapsuleCollider2D;
}  // namespace engine

namespace HC {

class IBattleEvents;
class SoliderStatus;

class Battle final : public ISoliderState {
  public:
    enum class State { MoveToPartnerActor = 0, BattlePartnerActor = 1, BattleCastle = 2 };

    /// `actor` is the soldier itself (reported as the attacker of a castle); `soliderEvents` is
    /// told when the partner is gone.
    Battle(IActorBase* actor, float marchSpeed, ISoliderEvents* soliderEvents);

    void Init(engine::Transform* viewTransform, SoliderStatus* soliderStatus,
              engine::Rigidbody2D* rigidbody2D, engine::CapsuleCollider2D* capsuleCollider,
              IActorAnimationEvents* animationEvents);
    void Bind(IBattleEvents* battleEvents) { _battleEvents = battleEvents; }

    /// A battle that first closes in on the partner; the kind rule sets the attack coefficient.
    void BeginBattleProcess(IActorBase* partnerActor);
    /// A battle that strikes at once; a standing one (isMovingBattle false) switches the body's
    /// simulation off. Coefficient and range offset keep their last values.
    void BeginAttack(IActorBase* partnerActor, bool isMovingBattle);
    /// One blow to the partner (on the attack animation's event).
    void AttackToPartnerActor();
    void EndBattle() { _isUpdate = false; }

    bool isUpdate() const override { return _isUpdate; }
    void UpdateState() override;

    State state() const { return _state; }
    IActorBase* partnerActor() const { return _partnerActor; }
    float attackCoefficient() const { return _attackCoefficient; }
    float attackRangeOffset() const { return _attackRangeOffset; }
    bool isMovingBattle() const { return _isMovingBattle; }

  private:
    void CloseIn(float distance);
    void KeepDistance(float distance);
    bool PartnerIsSolider() const;

    bool _isUpdate = false;
    State _state = State::MoveToPartnerActor;
    SoliderStatus* _soliderStatus = nullptr;
    float _attackCoefficient = 1.0f;
    float _marchSpeed;
    float _gravityScale = 0;
    float _attackRangeOffset = 0;
    bool _isMovingBattle = true;
    IActorBase* _partnerActor = nullptr;
    IActorBase* _myActor;
    IBattleEvents* _battleEvents = nullptr;
    ISoliderEvents* _soliderEvents;
    engine::Transform* _viewTransform = nullptr;
    engine::Rigidbody2D* _rigidbody2D = nullptr;
    engine::CapsuleCollider2D* _capsuleCollider = nullptr;
    IActorAnimationEvents* _animationEvents = nullptr;
    SoliderMotion::LookAlongCache _lookAlong;
};

}  // namespace HC
