/*
 * Reads the actor's army from settings, passing the current one as fallback.
 */
#include "game/soldiers/actor_status.h"

#include "game/soldiers/enum_setting.h"

namespace HC {

void ActorStatus::Configure(engine::Settings& settings) {
    _armyType = ReadEnumSetting(settings, "armyType", _armyType);
}

}  // namespace HC
