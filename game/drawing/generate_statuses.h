/// The five kinds of generate button: infantry, archers, cavalry, cannons and fire.
#pragma once

#include "game/definitions/game_define.h"
#include "game/drawing/actor_generate_status.h"

namespace HC {

/// A soldier kind; its cost is the tuning soldier cost.
class SoliderGenerateStatus : public ActorGenerateStatus {
  public:
    float generateDrawLineLength() const override {
        return GameDefine::Solider::GenerateDrawLineLength;
    }
    ActorType actorType() const override { return ActorType::Solider; }
    /// The tuning soldier cost; the configured cost when the scene has no tuning options.
    void Init() override;
};

class InfantryGenerateStatus : public SoliderGenerateStatus {
    INKFRONT_COMPONENT(InfantryGenerateStatus)
  public:
    int type() const override { return GameDefine::Solider::InfantryType; }
};

class ArcherGenerateStatus : public SoliderGenerateStatus {
    INKFRONT_COMPONENT(ArcherGenerateStatus)
  public:
    int type() const override { return GameDefine::Solider::ArcherType; }
};

class CavalryGenerateStatus : public SoliderGenerateStatus {
    INKFRONT_COMPONENT(CavalryGenerateStatus)
  public:
    int type() const override { return GameDefine::Solider::CavalryType; }
};

/// Cannons: a fixed cost and spacing.
class CanonGenerateStatus : public ActorGenerateStatus {
    INKFRONT_COMPONENT(CanonGenerateStatus)
  public:
    float generateCost() const override { return GameDefine::Canon::GenerateCost; }
    float generateDrawLineLength() const override {
        return GameDefine::Canon::GenerateDrawLineLength;
    }
    ActorType actorType() const override { return ActorType::Cannon; }
    int type() const override { return 0; }
};

/// Fire: the tuning fire cost, and the soldiers' spacing (not the fire group's own).
class BurningGenerateStatus : public ActorGenerateStatus {
    INKFRONT_COMPONENT(BurningGenerateStatus)
  public:
    float generateDrawLineLength() const override {
        return GameDefine::Solider::GenerateDrawLineLength;
    }
    ActorType actorType() const override { return ActorType::Burning; }
    int type() const override { return 0; }
    /// The tuning fire cost; the configured cost when the scene has no tuning options.
    void Init() override;
};

}  // namespace HC
