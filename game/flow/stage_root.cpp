/*
 * Registers the stage root component; its methods are inline in the header.
 */
#include "game/flow/stage_root.h"

#include "engine/core/registry.h"

namespace HC {
INKFRONT_REGISTER_COMPONENT(StageRoot);
}  // namespace HC
