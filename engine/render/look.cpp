/*
 * Reads a Look's kind, colour and size from settings, passing the current values as the defaults.
 */
#include "engine/render/look.h"

#include "engine/core/registry.h"
#include "engine/core/settings.h"

namespace engine {

INKFRONT_REGISTER_COMPONENT(Look);

void Look::Configure(Settings& settings) {
    kind(settings.String("kind", _kind));
    color(settings.ColorValue("color", _color));
    size(settings.Vec3("size", _size, kNonNegativeFloat));
}

}  // namespace engine
