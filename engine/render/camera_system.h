/// The cameras of one engine, so that Camera::main needs no walk over the scene.
#pragma once

#include <vector>

#include "engine/core/engine.h"

namespace engine {

class Camera;

/// Keeps the cameras that woke, in waking order.
class CameraSystem : public FrameSystem {
  public:
    /// Created by Engine::GetSystem; lives as long as the engine.
    explicit CameraSystem(Engine& engine) : _engine(engine) {}

    /// Called by Camera (Awake / OnDestroy); the pointer must stay valid until Unregister.
    void Register(Camera* camera);
    /// Forgets a camera.
    void Unregister(Camera* camera);

    /// The first active, enabled camera tagged "MainCamera" in hierarchy order; null when none.
    Camera* main() const;
    /// Every active, enabled camera, by ascending depth (equal depths in waking order).
    std::vector<Camera*> activeCameras() const;

  private:
    Engine& _engine;
    std::vector<Camera*> _cameras;  // waking order
};

}  // namespace engine
