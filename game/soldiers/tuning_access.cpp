/*
 * Turns the nullable tuning instance into a reference, so callers such as BurningManager's
 * constructor need no null check.
 */
#include "game/soldiers/tuning_access.h"

#include "engine/core/errors.h"
#include "game/definitions/tuning_option_manager.h"

namespace HC {

const TuningOptionManager& RequireTuning() {
    const TuningOptionManager* tuning = TuningOptionManager::instance();
    if (!tuning) throw engine::GameError("TuningOptionManager is nothing");
    return *tuning;
}

}  // namespace HC
