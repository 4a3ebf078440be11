/// A castle: the damageable actor at each end of the field. The enemy's may spawn enemy units on
/// a random timer; the first castle to fall ends the level.
#pragma once

#include "game/definitions/game_enums.h"
#include "game/soldiers/actor_interfaces.h"

namespace engine {
class Transform;
}

namespace HC {

class CastleStatus;
class IBattleEvents;
class ICastleViewEvents;

/// Plain model, owned by the CastleManager from stage set-up until the scene is replaced.
class Castle final : public IActorBase {
  public:
    /// `canSpawnUnit`: the tuning switch "CastleSpawnEnemyUnit", fixed for the level.
    explicit Castle(bool canSpawnUnit);
    Castle(const Castle&) = delete;
    Castle& operator=(const Castle&) = delete;

    /// Binds the castle to its view (called by CastleView::Init, once) and puts the view's
    /// scene object on the Castle layer. Draws the first spawn countdown.
    void Init(engine::Transform* viewTransform, engine::Transform* unitSpawnTransform,
              CastleStatus* castleStatus, IActorStatusEvents* actorStatusEvents,
              ICastleViewEvents* castleViewEvents);
    void Bind(IBattleEvents* battleEvents);
    /// One frame of the spawn timer (the manager calls it only while spawning is allowed).
    void UpdateFromController();
    /// A new spawn countdown: 3.5 to 4.5 seconds in frames (210 to 270).
    int GetRestSpawnUnitFrame();
    /// Takes a hit: the bar, the damaged look at 800 or less, the fall at 0.
    void DamageFromActor(float damage) override;

    bool isBattleField() const override { return _isBattleField; }
    engine::Transform* viewTransform() const override { return _viewTransform; }
    ActorStatus* actorStatus() const override;
    CastleStatus* castleStatus() const { return _castleStatus; }
    ArmyType armyType() const;
    CastleState castleState() const { return _castleState; }
    bool canSpawnUnit() const { return _canSpawnUnit; }
    int restUnitSpawnFrame() const { return _restUnitSpawnFrame; }
    /// Draws the countdown to the next spawn again, from the generator as play left it: play
    /// restarts the generator after the stage was built, and the first spawn must not depend
    /// on what drew from it before (an earlier level, the boot).
    void RestartSpawnCountdown() { _restUnitSpawnFrame = GetRestSpawnUnitFrame(); }

  private:
    engine::Transform* _viewTransform = nullptr;
    CastleStatus* _castleStatus = nullptr;
    bool _isBattleField = false;
    ICastleViewEvents* _castleViewEvents = nullptr;
    IBattleEvents* _battleEvents = nullptr;
    float _onePerHp = 0;
    engine::Transform* _unitSpawnTransform = nullptr;
    int _restUnitSpawnFrame = 0;
    bool _canSpawnUnit;
    CastleState _castleState = CastleState::Norma;
};

}  // namespace HC
