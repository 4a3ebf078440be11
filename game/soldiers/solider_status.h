/// Soldier statuses: the abstract SoliderStatus and the three kinds (infantry, archer, cavalry).
/// The kinds hold no template settings besides the army; all their numbers are fixed.
#pragma once

#include <string_view>

#include "game/soldiers/actor_status.h"

namespace HC {

class SoliderStatus : public ActorStatus {
  public:
    ActorType actorType() const override { return ActorType::Solider; }
    float scaleRange() const override { return 0.0f; }
    float attackTargetRange() const override { return 0.0f; }
    /// Writing adds the value to the current hp and clamps the sum to [0, maximum]: damage is
    /// written as a negative value.
    void hp(float value) override;
    float hp() const override { return _curHp; }
    float maxHp() const { return _maxHp; }
    /// Restores full hp.
    void ReturnBattleField() override;

    /// Trigger of the attack animation.
    virtual std::string_view attackAnimationTrigger() const;
    /// 0 infantry, 1 archer, 2 cavalry.
    virtual int soliderType() const = 0;
    /// Uniform scale of the soldier's scene object.
    virtual float scale() const = 0;
    /// Full hp from the level's tuning; the archer also fixes its reach from the side.
    virtual void Init(UnitSide unitSide);

  protected:
    float _maxHp = 0;
};

class InfantrySoliderStatus final : public SoliderStatus {
    INKFRONT_COMPONENT(InfantrySoliderStatus)
    float attackableRange() const override;
    float attack() const override;
    int soliderType() const override;
    float scale() const override;
};

class ArcherSoliderStatus final : public SoliderStatus {
    INKFRONT_COMPONENT(ArcherSoliderStatus)
    /// 0.9 for an archer whose side was Offence at Init, 1.8 otherwise (kept for the level).
    float attackableRange() const override { return _attackableRange; }
    float attack() const override;
    int soliderType() const override;
    float scale() const override;
    void Init(UnitSide unitSide) override;

  private:
    float _attackableRange = GameDefine::Solider::ArcherAttackableRange;
};

class CavalrySoliderStatus final : public SoliderStatus {
    INKFRONT_COMPONENT(CavalrySoliderStatus)
    float attackableRange() const override;
    float attack() const override;
    int soliderType() const override;
    float scale() const override;
};

}  // namespace HC
