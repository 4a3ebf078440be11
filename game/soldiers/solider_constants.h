/// Fixed numbers of soldier movement, fighting and units that the shared game definitions do not
/// name. Distances are world units, speeds world units per second.
#pragma once

namespace HC::SoliderConstants {

/// Reach of an archer that does not attack (defending a place, a castle or a tent).
inline constexpr float ArcherDefenceAttackableRange = 1.8f;

/// A fighting soldier stops creeping closer once within this fraction of its reach.
inline constexpr float KeepDistanceRangeRate = 0.95f;
/// Per-frame turn factors toward a partner (battle) and toward a target (march).
inline constexpr float BattleTurnFactor = 0.05f;
inline constexpr float MarchTurnFactor = 0.1f;
/// Offsets shorter than this (squared length) give no direction to turn to.
inline constexpr float MinSqrTurnOffset = 1e-10f;

/// Walking back to its spot happens at this fraction of the march speed.
inline constexpr float StayPlaceSpeedRate = 0.25f;
/// Within this distance of its spot a walking-back soldier stands still.
inline constexpr float StayPlaceArriveDistance = 0.1f;

/// Depth at which a displayed soldier stands (just above the ground).
inline constexpr float DisplayDepth = -0.005f;
/// Local Euler x of a displayed soldier: forward is the parent's +y, up faces the camera.
inline constexpr float DisplayEulerX = -90.0f;

/// Hit effect: this far ahead of the soldier and this far toward the camera.
inline constexpr float HitEffectForwardOffset = 0.05f;
inline constexpr float HitEffectCameraOffset = 0.1f;

/// Ground ray: starts this far above the soldier (along its up, toward the camera).
inline constexpr float GroundRayHeight = 0.05f;

/// Front-of-region rays: step between ray origins and height of the origins above the soldier
/// (the rays point at the camera, where the region lies).
inline constexpr float FrontRegionRayStep = 0.01f;
inline constexpr float FrontRegionRayHeight = 0.05f;

/// The own front line starts here and is reported within [Min, Max].
inline constexpr float InitUpperSoliderYPosition = -6.0f;
inline constexpr float MinUpperSoliderYPosition = -6.0f;
inline constexpr float MaxUpperSoliderYPosition = 3.0f;

/// An enemy unit cuts the drawable region with a disc of this radius, this far ahead of its
/// lowest soldier.
inline constexpr float UnitCutRadius = 0.31f;
inline constexpr float UnitCutForwardOffset = 0.01f;

/// A tent adds this share of its size to a fighter's reach (a castle adds all of it).
inline constexpr float TentScaleRangeRate = 0.5f;

}  // namespace HC::SoliderConstants
