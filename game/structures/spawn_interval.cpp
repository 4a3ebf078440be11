/*
 * Turns a base time into a random whole number of frames: a base of 3.5 draws between 3.5 and 4.5
 * seconds, then scales by the frame rate and rounds.
 */
#include "game/structures/spawn_interval.h"

#include "engine/core/engine.h"
#include "game/definitions/game_define.h"
#include "game/structures/structure_constants.h"

namespace HC {

int SpawnIntervalFrames(float baseSeconds) {
    const float seconds = engine::Engine::Current().random().Range(
        baseSeconds, baseSeconds + StructureConstants::SpawnUnitRandomRangeSec);
    return engine::Mathf::RoundHalfAwayFromZero(static_cast<double>(seconds) *
                                                GameDefine::FramePerSec);
}

}  // namespace HC
