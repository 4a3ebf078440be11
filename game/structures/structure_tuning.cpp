/*
 * Looks the cannon attack up again on each call and caches nothing here.
 */
#include "game/structures/structure_tuning.h"

#include "game/definitions/tuning_option_manager.h"
#include "game/soldiers/tuning_access.h"

namespace HC {

float TuningCanonAttack() {
    return RequireTuning().canonAttack();
}

}  // namespace HC
