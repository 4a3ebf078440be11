/// A cannon: drawn onto the field, it waits until contact resolution offers it an enemy in
/// range, aims for 150 frames and fires; the ball lands at once at the aimed point, on the
/// attack animation's shot event. At 0 hit points it plays its defeat and can be drawn again.
#pragma once

#include "engine/math/math.h"
#include "game/soldiers/actor_interfaces.h"
#include "game/structures/canon_battle.h"
#include "game/structures/canon_events.h"
#include "game/structures/destruction.h"
#include "game/structures/stay_place_canon.h"

namespace engine {
class Transform;
}

namespace HC {

class Bullet;
class CanonAnimation;
class CanonStatus;
class IBattleEvents;
class SoliderEffectView;

/// Plain model, owned by the CanonManager from stage set-up until the scene is replaced. Owns
/// its three behaviours; exactly one is current once the cannon was first placed.
class Canon final : public IActorBase, public ICanonEvents, public ICanonAnimationEvents {
  public:
    Canon();
    Canon(const Canon&) = delete;
    Canon& operator=(const Canon&) = delete;

    /// Binds the cannon to its view (called by CanonView::Init, once). The bullet and the status
    /// receiver are not used: the ball has no model of its own.
    void Init(engine::Transform* viewTransform, engine::Transform* turnTableTransform,
              CanonStatus* canonStatus, CanonAnimation* canonAnimation, Bullet* bullet,
              IActorStatusEvents* actorStatusEvents, IActorViewEvents* actorViewEvents,
              IActorAnimationEvents* animationEvents);
    void Bind(IBattleEvents* battleEvents);
    /// Places the cannon at `beginPosition` with full hit points, waiting.
    void BeginBattleField(engine::Vector3 beginPosition);
    /// An enemy in range is offered; ignored while already in battle.
    void BeginBattle(IActorBase* partnerActor);
    /// Runs the current behaviour, if any.
    void UpdateFromController();
    /// Takes a hit while on the field; at 0 the cannon is destroyed.
    void DamageFromActor(float damage) override;
    /// Leaves the field and plays "Defeat".
    void BeginDestruction();
    void BeginStayPlace() override;
    void OnFire(engine::Vector2 landingPosition) override;
    /// The shot lands (reported as OnLandingCanon) unless firing was stopped.
    void OnFireAnimation() override;
    /// Hides the cannon.
    void OnDestructionAnimation() override;
    /// From now on shots land nothing (the level is over).
    void StopFire();
    /// Ends the explosion shown for the last shot, then shows this one at the landing point.
    void SetExplosionEffect(SoliderEffectView* explosionEffectView,
                            engine::Vector2 landingPosition);

    bool isBattleField() const override { return _isBattleField; }
    engine::Transform* viewTransform() const override { return _viewTransform; }
    ActorStatus* actorStatus() const override;
    CanonStatus* canonStatus() const { return _canonStatus; }
    int type() const { return _type; }
    /// On the field and waiting: contact resolution may offer it a partner.
    bool canBattle() const;
    bool onFire() const { return _onFIre; }
    engine::Vector3 landingCanonPosition() const { return _landingCanonPosition; }
    SoliderEffectView* explosionEffectView() const { return _explosionEffectView; }

    const ICanonState* currentState() const { return _canonState; }
    const StayPlaceCanon& stayPlace() const { return _stayPlace; }
    const CanonBattle& battle() const { return _battle; }
    const Destruction& destruction() const { return _destruction; }

  private:
    engine::Transform* _viewTransform = nullptr;
    CanonStatus* _canonStatus = nullptr;
    int _type = 0;
    bool _isBattleField = false;
    IBattleEvents* _battleEvents = nullptr;
    StayPlaceCanon _stayPlace;
    CanonBattle _battle;
    Destruction _destruction;
    ICanonState* _canonState = nullptr;
    engine::Vector3 _landingCanonPosition{};
    SoliderEffectView* _explosionEffectView = nullptr;
    CanonAnimation* _canonAnimation = nullptr;
    IActorViewEvents* _actorViewEvents = nullptr;
    IActorAnimationEvents* _actorAnimationEvents = nullptr;
    bool _onFIre = true;
};

}  // namespace HC
