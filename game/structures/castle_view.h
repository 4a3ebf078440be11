/// The scene side of a castle: its hit-point bar, its spawn point and one look per state.
#pragma once

#include <vector>

#include "engine/core/object.h"
#include "game/soldiers/actor_interfaces.h"
#include "game/structures/castle_view_events.h"

namespace HC {

class Castle;
class CastleStatus;
class HpGaugeView;

/// Sits on the castle's scene object beside its CastleStatus and a solid collider.
/// Settings: "hpGaugeView" (the bar), "soliderSpawnTransform" (where spawned units appear) and
/// "castleViewObjects" (the looks, indexed by state: normal, damaged, destroyed).
class CastleView final : public engine::Component,
                         public IActorStatusEvents,
                         public ICastleViewEvents,
                         public IActorViewEvents {
    INKFRONT_COMPONENT(CastleView)

    void Configure(engine::Settings& settings) override;

    /// Binds the view to its castle (once, at stage set-up): initialises the status with its
    /// own army and the castle with this view. Throws engine::GameError without a status.
    void Init(Castle* castle, bool isBattleField);

    void OnHpGaugeValue(float gaugeValue) override;
    void OnDisplayCastleViewState(int castleViewState) override;
    /// Castles are never shown or hidden as actors.
    void OnDisplayActor(bool isDisplay, float rotatinZ, engine::Vector3 diplayPosition) override;

    CastleStatus* castleStatus() const;
    Castle* castle() const { return _castle; }
    HpGaugeView* hpGaugeView() const { return _hpGaugeView; }
    engine::Transform* soliderSpawnTransform() const { return _soliderSpawnTransform; }
    const std::vector<engine::SceneObject*>& castleViewObjects() const {
        return _castleViewObjects;
    }

  protected:
    /// The bar turns to the camera.
    void LateUpdate() override;

  private:
    HpGaugeView* _hpGaugeView = nullptr;
    engine::Transform* _soliderSpawnTransform = nullptr;
    std::vector<engine::SceneObject*> _castleViewObjects;
    Castle* _castle = nullptr;
};

}  // namespace HC
