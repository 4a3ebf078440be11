/// The soldier: one fighting figure of either army (infantry, archer or cavalry), a plain model
/// object paired with one scene object (its SoliderView).
///
/// Owned by the SoliderManager's lists from stage set-up until the scene is replaced; never
/// destroyed during a level: a dead soldier is hidden and waits to be placed again. It owns its
/// five behaviours and runs the current one each frame while it is on the field. Requests that
/// do not fit its state are ignored.
#pragma once

#include <vector>

#include "engine/physics/physics_world.h"
#include "game/definitions/game_define.h"
#include "game/soldiers/actor_interfaces.h"
#include "game/soldiers/battle.h"
#include "game/soldiers/killed.h"
#include "game/soldiers/march.h"
#include "game/soldiers/settlement.h"
#include "game/soldiers/stay_place.h"

namespace engine {
class Transform;
class Rigidbody2D;
class CapsuleCollider2D;
}  // namespace engine

namespace HC {

class IBattleEvents;
class RegionIndex;
class SoliderStatus;
class SoliderCollision;
class SoliderAnimation;
class SoliderEffectView;

class Solider final : public IActorBase, public ISoliderEvents, public ISoliderAnimationEvents {
  public:
    /// `castleTransform` is the castle this soldier's army attacks.
    Solider(UnitSide unitSide, ArmyType armyType, engine::Transform* castleTransform,
            UnitAttackType unitAttackType);
    Solider(const Solider&) = delete;
    Solider& operator=(const Solider&) = delete;

    /// Binds the soldier to its scene object (called by SoliderView::Init, once).
    void Init(engine::Transform* viewTransform, SoliderStatus* soliderStatus,
              SoliderCollision* soliderCollision, SoliderAnimation* soliderAnimation,
              engine::Rigidbody2D* rigidbody2D, engine::CapsuleCollider2D* capsuleCollider,
              bool isBattleField, ISoliderViewEvents* viewEvents,
              IActorAnimationEvents* animationEvents);
    /// The play loop, for the soldier, its march, its battle and its collision component.
    void Bind(IBattleEvents* battleEvents);
    /// Runs the current behaviour (soldiers on the field only).
    void UpdateFromController();

    /// Places the soldier on the field at `position` with full hp and starts its march.
    /// `increase` marks a soldier produced by a multiplying floor.
    void BeginBattleField(engine::Vector3 position, bool increase);
    void BeginStayPlace();
    void BeginMarch() override;
    void BeginMoveToTarget(const std::vector<engine::Transform*>& targetPointsTransform);
    void BeginMoveToTarget(engine::Transform* targetTransform);
    void KilledPartherActor() override;
    /// Ignored while dying, fighting or settling. Defending and castle-defending archers shoot
    /// from where they stand; everyone else closes in first.
    void BeginBattle(IActorBase* partnerActor) {
        // Inline: the contact passes offer every pair in reach each frame, mostly to the busy.
        if (!IsBusy() && partnerActor) EngageBattle(partnerActor);
    }
    /// Ignored while dying, fighting or settling.
    void BeginAttack(IActorBase* partnerActor, bool isMovingBattle);
    /// Ignored off the field and after settlement began; kills at exactly 0 hp.
    void DamageFromActor(float damage) override;
    /// Ignored while already dying.
    void Killed();
    /// Victory (true) or defeat (false) pose; damage is ignored from now on.
    void BeginSettlement(bool isSettlement);
    void OnAttackAnimation() override;
    void OnDestructionAnimation() override;
    /// Whether a drawable region lies just ahead: three fans of rays toward the camera.
    bool IsFrontDrawRegion() const;
    /// Shows a hit or death effect on the soldier, ending the one it had.
    void SetEffect(SoliderEffectView* effect, EffectType effectType);
    void SetParent(engine::Transform* parent);
    void SetActorRootParent();

    bool isBattleField() const override { return _isBattleField; }
    engine::Transform* viewTransform() const override { return _viewTransform; }
    ActorStatus* actorStatus() const override;
    SoliderStatus* soliderStatus() const { return _soliderStatus; }

    /// On the field and not dying.
    bool canBattle() const { return _isBattleField && !IsCurrent(_killed); }
    /// Off the field and waiting: free to be placed.
    bool canGenerate() const;
    /// An enemy soldier marching or fighting with the drawable region right ahead.
    bool canCutRegion() const;
    /// Off the field, playing its death until the model's OnDestruction event.
    bool isDying() const { return IsCurrent(_killed); }
    /// Dying, fighting or settling: offers of a fight are ignored. Nothing in a frame's contact
    /// passes ends a fight, so a soldier busy in them stays busy through them.
    bool IsBusy() const {
        return IsCurrent(_killed) || IsCurrent(_battle) || IsCurrent(_settlement);
    }

    bool isIncrease() const { return _isIncrease; }
    void isIncrease(bool value) { _isIncrease = value; }
    int soliderType() const { return _soliderType; }
    ArmyType armyType() const { return _armyType; }
    UnitSide unitSide() const { return _unitSide; }
    bool stopAttack() const { return _stopAttack; }
    SoliderEffectView* effect() const { return _effect; }
    IBattleEvents* battleEvents() const { return _battleEvents; }

    const ISoliderState* currentState() const { return _currentState; }
    const StayPlace& stayPlace() const { return _stayPlace; }
    const March& march() const { return _march; }
    const Battle& battle() const { return _battle; }
    const HC::Killed& killed() const { return _killed; }
    const Settlement& settlement() const { return _settlement; }

  private:
    bool IsCurrent(const ISoliderState& state) const { return _currentState == &state; }
    void EngageBattle(IActorBase* partnerActor);

    ISoliderState* _currentState = nullptr;
    IBattleEvents* _battleEvents = nullptr;
    ISoliderViewEvents* _viewEvents = nullptr;
    StayPlace _stayPlace;
    March _march;
    Battle _battle;
    HC::Killed _killed;
    Settlement _settlement;
    SoliderCollision* _collision = nullptr;
    engine::Rigidbody2D* _rigidbody2D = nullptr;
    SoliderEffectView* _effect = nullptr;
    bool _stopAttack = false;
    bool _isIncrease = false;
    engine::Transform* _viewTransform = nullptr;
    SoliderStatus* _soliderStatus = nullptr;
    const RegionIndex* _regions = nullptr;  // its engine's, for the region-ahead test
    bool _isBattleField = false;
    int _soliderType = 0;
    ArmyType _armyType;
    UnitSide _unitSide;
};

}  // namespace HC
