/// The GL matrices of an engine camera, and the engine's transforms as GL matrices.
///
/// Engine camera space is left-handed (x right, y up, z forward into the picture); GL's eye
/// space looks down -z, so the view matrix flips z. Everything else follows the engine's
/// Camera fields, so a world point lands on the pixel Camera::WorldToScreenPoint names.
#pragma once

#include <glm/glm.hpp>

#include "engine/math/math.h"
#include "engine/render/camera.h"

namespace inkfront::client {

/// Matrices and viewport of one camera for the current frame.
struct CameraView {
    glm::mat4 view{1};
    glm::mat4 projection{1};
    glm::mat4 viewProjection{1};
    /// Unit vector from the scene toward the viewer (the camera's -forward).
    glm::vec3 toCamera{0, 0, -1};
    /// Where the camera draws, in framebuffer pixels (origin bottom left).
    engine::PixelRect viewport;
};

/// The view of `camera` on the engine's current screen.
CameraView MakeCameraView(const engine::Camera& camera);

glm::vec3 ToGlm(engine::Vector3 v);
glm::vec4 ToGlm(engine::Color c);
/// Position, rotation and scale of `transform` relative to its parent.
glm::mat4 LocalMatrix(const engine::Transform& transform);
/// The full chain of parents.
glm::mat4 WorldMatrix(const engine::Transform& transform);

}  // namespace inkfront::client
