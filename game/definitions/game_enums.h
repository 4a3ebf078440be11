/// The enumerations shared across the battle (the global ones live in GameDefine).
#pragma once

#include "game/definitions/enum_names.h"

namespace HC {

/// What an actor is; chosen by actor generation and placement.
HC_ENUM(ActorType, Solider, Castle, Cannon, Tent, Burning);

/// Which army an actor or manager belongs to.
HC_ENUM(ArmyType, Own, Enemy);

/// The role a unit plays on the field.
HC_ENUM(UnitSide, Defence, Offence, CastleDefence, TentDefence);

/// How a soldier is marching.
HC_ENUM(MarchType, StraightMarch, CastleMarch, EntranceMarch, GetInPlaceMarch, StopMarch,
        TargetMarch);

/// What a unit attacks.
HC_ENUM(UnitAttackType, StraightAttack, CastleAttack, AmbushAttack);

HC_ENUM(CastleState, Norma, Damaged, Destroyed);

HC_ENUM(TentState, Normal, Damaged, Destroyed);

/// Which effect pool an effect comes from.
HC_ENUM(EffectType, HitEffect, DeathEffect);

/// Horizontal direction of a touch movement.
HC_ENUM(ScrenSwipeState, None, Right, Left);

}  // namespace HC
