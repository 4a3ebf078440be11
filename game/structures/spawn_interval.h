/// The time until a castle or tent spawns its next enemy unit.
#pragma once

namespace HC {

/// A random interval of `baseSeconds` to `baseSeconds` + the spawn spread, in play frames
/// (halves rounded away from zero). Draws one number from the engine's random generator.
int SpawnIntervalFrames(float baseSeconds);

}  // namespace HC
