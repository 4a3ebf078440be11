/// What a generate button places: the settings component beside each button's GenerateView.
#pragma once

#include "engine/core/object.h"
#include "game/definitions/game_enums.h"

namespace HC {

/// Settings: "generateCost" (a fraction of the gauge; the kinds that take their cost from the
/// tuning options replace it at Init).
class ActorGenerateStatus : public engine::Component {
  public:
    void Configure(engine::Settings& settings) override;

    /// The gauge cost of one placement.
    virtual float generateCost() const { return _generateCost; }
    /// The placement spacing along the drawn line.
    virtual float generateDrawLineLength() const = 0;
    /// What is placed.
    virtual ActorType actorType() const = 0;
    /// Which kind of it: the soldier kind, or the kind index of the cannon or fire manager.
    virtual int type() const = 0;
    /// Takes the cost from the tuning options where the kind does; the base does nothing.
    virtual void Init() {}

  protected:
    ActorGenerateStatus() = default;
    float _generateCost = 0.0f;
};

}  // namespace HC
