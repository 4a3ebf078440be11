/// A tent: an enemy outpost that spawns enemy units at random intervals while it stands and
/// vanishes at 0 hit points. Its fall does not end the level.
#pragma once

#include "game/definitions/game_enums.h"
#include "game/soldiers/actor_interfaces.h"

namespace engine {
class Transform;
}

namespace HC {

class HpGaugeView;
class IBattleEvents;
class TentStatus;

/// Plain model, owned by the TentManager from stage set-up until the scene is replaced.
class Tent final : public IActorBase {
  public:
    Tent() = default;
    Tent(const Tent&) = delete;
    Tent& operator=(const Tent&) = delete;

    /// Binds the tent to its view (called by TentView::Init, once), puts the view's scene
    /// object on the Tent layer and draws the first spawn countdown. The bar may be null.
    void Init(engine::Transform* viewTransform, engine::Transform* unitSpawnTransform,
              TentStatus* tentStatus, HpGaugeView* hpGaugeView);
    void Bind(IBattleEvents* battleEvents);
    /// One frame of the spawn timer (the manager calls it only while spawning is allowed).
    void UpdateFromController();
    /// A new spawn countdown: from the status's base to one second more, in frames.
    int GetRestSpawnUnitFrame();
    /// Takes a hit; at 0 the tent leaves the field and its scene object is deactivated.
    void DamageFromActor(float damage) override;

    bool isBattleField() const override { return _isBattleField; }
    engine::Transform* viewTransform() const override { return _viewTransform; }
    ActorStatus* actorStatus() const override;
    TentStatus* tentStatus() const { return _tentStatus; }
    ArmyType armyType() const;
    TentState tentState() const { return _tentState; }
    int restUnitSpawnFrame() const { return _restUnitSpawnFrame; }
    /// Draws the countdown to the next spawn again, from the generator as play left it: play
    /// restarts the generator after the stage was built, and the first spawn must not depend
    /// on what drew from it before (an earlier level, the boot).
    void RestartSpawnCountdown() { _restUnitSpawnFrame = GetRestSpawnUnitFrame(); }

  private:
    engine::Transform* _viewTransform = nullptr;
    TentStatus* _tentStatus = nullptr;
    bool _isBattleField = false;
    HpGaugeView* _hpGaugeView = nullptr;
    float _onePerHp = 0;
    IBattleEvents* _battleEvents = nullptr;
    engine::Transform* _unitSpawnTransform = nullptr;
    int _restUnitSpawnFrame = 0;
    TentState _tentState = TentState::Normal;
};

}  // namespace HC
