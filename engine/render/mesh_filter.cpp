/*
 * Registers MeshFilter as a component; its accessors are inline.
 */
#include "engine/render/mesh_filter.h"

#include "engine/core/registry.h"

namespace engine {

INKFRONT_REGISTER_COMPONENT(MeshFilter);

}  // namespace engine
