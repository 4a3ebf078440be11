/*
 * Registers the marker component of the ball object; it has no behaviour.
 */
#include "game/structures/bullet_view.h"

#include "engine/core/registry.h"

namespace HC {

INKFRONT_REGISTER_COMPONENT(BulletView);

}  // namespace HC
