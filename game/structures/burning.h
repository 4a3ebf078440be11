/// A fire: drawn onto the field, it burns where it was set for 420 frames and goes out. Enemy
/// soldiers and tents within reach take its damage every frame (applied by the play loop's fire
/// pass); a fire cannot be hurt.
#pragma once

#include "game/soldiers/actor_interfaces.h"
#include "game/structures/burning_events.h"
#include "game/structures/on_fire.h"

namespace engine {
class Transform;
}

namespace HC {

class BurningStatus;

/// Plain model, owned by the BurningManager from stage set-up until the scene is replaced.
class Burning final : public IActorBase {
  public:
    Burning() = default;
    Burning(const Burning&) = delete;
    Burning& operator=(const Burning&) = delete;

    /// Binds the fire to its view (called by BurningView::Init, once).
    void Init(engine::Transform* viewTransform, BurningStatus* burningStatus,
              IBurningViewEvents* burningViewEvents);
    /// Lights the fire at `beginPosition`.
    void BeginBattleField(engine::Vector3 beginPosition);
    /// Runs the current behaviour, if any.
    void UpdateFromController();
    /// The fire went out: it is hidden and free again.
    void OnEndFire();
    /// Fires cannot be hurt.
    void DamageFromActor(float damage) override { (void)damage; }

    bool isBattleField() const override { return _isBattleField; }
    engine::Transform* viewTransform() const override { return _viewTransform; }
    ActorStatus* actorStatus() const override;
    BurningStatus* burningStatus() const { return _burningStatus; }
    const OnFire& onFire() const { return _onFire; }
    const IBurningState* currentState() const { return _curBurningState; }

  private:
    bool _isBattleField = false;
    engine::Transform* _viewTransform = nullptr;
    BurningStatus* _burningStatus = nullptr;
    OnFire _onFire;
    IBurningState* _curBurningState = nullptr;
    IBurningViewEvents* _burningViewEvents = nullptr;
};

}  // namespace HC
