/// The look of the short effects (ParticleEffect kinds "Hit", "Death", "Explosion" and any
/// other), as triangles facing the viewer, from the effect's progress through its run.
#pragma once

#include <glm/glm.hpp>
#include <string_view>

#include "client/render/mesh_data.h"

namespace inkfront::client {

/// The plane the effect is drawn in: the camera's right and up, in world space.
struct Billboard {
    glm::vec3 right{1, 0, 0};
    glm::vec3 up{0, 1, 0};
};

/// Appends one effect at `center`, `size` world units across, `progress` 0..1 through its run.
/// `seed` varies the scatter between effects (the same seed draws the same picture).
void AppendEffect(MeshData& out, std::string_view kind, glm::vec3 center, float size,
                  glm::vec4 color, float progress, const Billboard& plane, unsigned seed);

}  // namespace inkfront::client
