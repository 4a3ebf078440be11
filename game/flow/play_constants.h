/// The fixed numbers of stage set-up and the play loop that GameDefine does not name.
#pragma once

#include "engine/math/math.h"

namespace HC::PlayConstants {

/// Stage set-up sets the 2D physics gravity to this.
inline constexpr engine::Vector2 StageGravity{0.0f, 0.098f};
/// Enemy cannons are pooled at this local scale on every axis.
inline constexpr float EnemyCanonPoolScale = 0.15f;
/// Soldiers of units placed in a stage stand at this depth.
inline constexpr float UnitSoliderDepth = -0.01f;

/// Touch mapping: points above this viewport height are pushed up the field as the view
/// widens, points below it pulled down, by the battle camera's size times the stretch.
inline constexpr float TouchViewportPivot = 0.65f;
inline constexpr float TouchStretch = 1.75f;
/// Radius of a finger's cut through the drawable region.
inline constexpr float TouchCutRadius = 0.35f;
/// A cut on the ground counts as beyond the front from this far below the front line.
inline constexpr float CutFrontMargin = 0.2f;

/// Three-column placement: the first soldier's offset along y, then the step.
inline constexpr float ColumnStartOffset = -0.25f;
/// A defending enemy soldier engages from its kind's reach times this.
inline constexpr float TentDefenceReachRate = 2.25f;
/// Defenders within this distance of their castle answer an attack on it.
inline constexpr float CastleDefenceCallDistance = 1.0f;
/// Soldiers made by a floor stand within this of the entering soldier across its path...
inline constexpr float IncreaseSpread = 0.15f;
/// ...and this far behind it.
inline constexpr float IncreaseBackOffset = 0.15f;

}  // namespace HC::PlayConstants
