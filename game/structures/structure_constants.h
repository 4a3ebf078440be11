/// Fixed numbers of the castles, tents, cannons, fires, crossings and floors that the shared
/// game definitions do not name. Distances are world units; frames are play-loop frames.
#pragma once

namespace HC::StructureConstants {

/// Size of a castle (its scaleRange and attackTargetRange) by army.
inline constexpr float OwnCastleScaleRange = 1.825f;
inline constexpr float EnemyCastleScaleRange = 1.5f;

/// Size of a tent, and the extra distance at which soldiers notice it.
inline constexpr float TentScaleRange = 0.5f;
inline constexpr float TentAttackTargetRange = 0.75f;

/// Spawn countdowns are drawn uniformly from [base, base + this] seconds.
inline constexpr float SpawnUnitRandomRangeSec = 1.0f;
/// Spawned units face down the field, towards the player (degrees about z).
inline constexpr float SpawnUnitRotationZ = 180.0f;

/// The last share of a cannon's aiming time during which its aim is frozen.
inline constexpr float CanonLookTargetFrameRate = 0.25f;
/// Per-frame turn factor of a cannon's turntable toward its aim.
inline constexpr float CanonTurnTableFactor = 0.025f;
/// Aims closer than this (squared, in the plane) give the turntable no direction.
inline constexpr float CanonMinSqrAimOffset = 1e-10f;
/// A shown cannon stands at this depth, turned so its forward is the parent's +y.
inline constexpr float CanonDisplayDepth = -0.055f;
inline constexpr float CanonDisplayEulerX = -90.0f;

/// A fire burns out over its last frames, down to half its size.
inline constexpr int OnFireScaleDownFrame = 140;
inline constexpr float OnFireScaleDownSize = 0.5f;
/// Reach of a fire against enemy soldiers.
inline constexpr float BurningAttackTargetRange = 0.25f;
/// A shown fire lies at this depth.
inline constexpr float BurningDisplayDepth = 0.05f;

/// A soldier is sent only to crossings nearer than this.
inline constexpr float GetInSearchDistance = 10.0f;
/// The return trip of a raft waits this many times the outward wait.
inline constexpr int RaftReturnWaitMultiplier = 2;

/// How many soldiers a soldier becomes on a floor whose settings give no value.
inline constexpr int DefaultMultipulValue = 2;

}  // namespace HC::StructureConstants
