#include "game/structures/multipul_floor_status.h"

#include "engine/core/registry.h"
#include "engine/core/settings.h"

namespace HC {

INKFRONT_REGISTER_COMPONENT(MultipulFloorStatus);

void MultipulFloorStatus::Configure(engine::Settings& settings) {
    _multipulValue = settings.Int("multipulValue", _multipulValue, {1, 100});
    // A soldier becomes at least itself; a smaller value would make the play loop add a
    // negative number of soldiers.
    if (_multipulValue < 1) settings.Fail("multipulValue", "must be at least 1");
}

}  // namespace HC
