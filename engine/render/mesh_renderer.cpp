/*
 * Reads the material name and tint from settings, handing over the current values as the defaults.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/core/registry.h"
#include "engine/core/settings.h"

namespace engine {

INKFRONT_REGISTER_COMPONENT(MeshRenderer);

void MeshRenderer::Configure(Settings& settings) {
    material(settings.String("material", _material));
    color(settings.ColorValue("color", _color));
}

}  // namespace engine
