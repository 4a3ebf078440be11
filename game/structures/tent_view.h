/// The scene side of a tent: its hit-point bar and its spawn point.
#pragma once

#include "engine/core/object.h"

namespace HC {

class HpGaugeView;
class Tent;
class TentStatus;

/// Sits on the tent's scene object beside its TentStatus and a solid collider.
/// Settings: "hpGaugeView" (the bar) and "soliderSpawnTransform" (where spawned units appear).
class TentView final : public engine::Component {
    INKFRONT_COMPONENT(TentView)

    void Configure(engine::Settings& settings) override;

    /// Binds the view to its tent (once, at stage set-up). Throws engine::GameError without a
    /// status.
    void Init(Tent* tent, bool isBattleFileld);

    TentStatus* tentStatus() const;
    Tent* tent() const { return _tent; }
    HpGaugeView* hpGaugeView() const { return _hpGaugeView; }
    engine::Transform* soliderSpawnTransform() const { return _soliderSpawnTransform; }

  private:
    HpGaugeView* _hpGaugeView = nullptr;
    engine::Transform* _soliderSpawnTransform = nullptr;
    Tent* _tent = nullptr;
};

}  // namespace HC
