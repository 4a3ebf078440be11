/// The time until a castle or tent spawns its next enemy unit.
#pragma once

#include "engine/core/object.h"
#include "game/definitions/battle_events.h"
#include "game/structures/structure_constants.h"

namespace HC {

/// A random interval of `baseSeconds` to `baseSeconds` + the spawn spread, in play frames
/// (halves rounded away from zero). Draws one number from the engine's random generator.
int SpawnIntervalFrames(float baseSeconds);

/// One frame of a castle's or tent's spawn countdown `restFrame`: once it has run out, a new
/// one of `nextCountdown()` frames begins and, while `battleEvents` is bound, a unit is sent out
/// at `spawnPoint`; otherwise it counts down by one.
template <class NextCountdown>
void StepSpawnCountdown(int& restFrame, NextCountdown nextCountdown, IBattleEvents* battleEvents,
                        const engine::Transform* spawnPoint) {
    if (restFrame != 0) {
        --restFrame;
        return;
    }
    restFrame = nextCountdown();
    if (battleEvents)
        battleEvents->OnSpawnUnit(spawnPoint->position().xy(),
                                  StructureConstants::SpawnUnitRotationZ);
}

}  // namespace HC
