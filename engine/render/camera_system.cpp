/*
 * Keeps a list of woken cameras and answers queries from it, testing active state and tag at query
 * time so that later changes need no notification.
 */
#include "engine/render/camera_system.h"

#include <algorithm>

#include "engine/render/camera.h"

namespace engine {

namespace {
constexpr std::string_view kMainCameraTag = "MainCamera";

bool IsMainCandidate(const Camera* c) {
    return c->isActiveAndEnabled() && c->gameObject()->CompareTag(kMainCameraTag);
}
}  // namespace

void CameraSystem::Register(Camera* camera) {
    if (std::find(_cameras.begin(), _cameras.end(), camera) == _cameras.end())
        _cameras.push_back(camera);
}

void CameraSystem::Unregister(Camera* camera) {
    std::erase(_cameras, camera);
}

Camera* CameraSystem::main() const {
    Camera* first = nullptr;
    int candidates = 0;
    for (Camera* c : _cameras)
        if (IsMainCandidate(c)) {
            if (!first) first = c;
            ++candidates;
        }
    // With at most one candidate, order cannot matter and the scene search is skipped.
    if (candidates <= 1) return first;
    // Several main cameras: the scene's hierarchy order decides, not the order they woke in.
    for (Camera* c : _engine.FindObjectsOfType<Camera>())
        if (IsMainCandidate(c)) return c;
    return first;
}

std::vector<Camera*> CameraSystem::activeCameras() const {
    std::vector<Camera*> out;
    for (Camera* c : _cameras)
        if (c->isActiveAndEnabled()) out.push_back(c);
    // Stable, so equal depths keep waking order: A, B, C with depths 0, -1, 0 come out as B, A, C.
    std::stable_sort(out.begin(), out.end(),
                     [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    return out;
}

}  // namespace engine
