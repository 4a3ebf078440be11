/*
 * Free functions that forward to the PhysicsWorld of the current engine. It is looked up on each
 * call and not kept, so a call acts on whichever engine is current then.
 */
#include "engine/physics/physics_world.h"

namespace engine::Physics2D {

namespace {
PhysicsWorld& World() {
    return Engine::Current().GetSystem<PhysicsWorld>();
}
}  // namespace

Vector2 gravity() {
    return World().gravity();
}
void gravity(Vector2 value) {
    World().gravity(value);
}

std::vector<RaycastHit2D> GetRayIntersectionAll(const Ray& ray, float distance, int layerMask) {
    return World().GetRayIntersectionAll(ray, distance, layerMask);
}
// The world clears `results` first, so a caller can reuse one vector across queries.
void GetRayIntersectionAll(const Ray& ray, float distance, int layerMask,
                           std::vector<RaycastHit2D>& results) {
    World().GetRayIntersectionAll(ray, distance, layerMask, results);
}

// Where several colliders cover the point, the one with the lowest registration number is
// returned; null when none does.
Collider2D* OverlapPoint(Vector2 point, int layerMask) {
    return World().OverlapPoint(point, layerMask);
}

void IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    World().IgnoreLayerCollision(layerA, layerB, ignore);
}

bool GetIgnoreLayerCollision(int layerA, int layerB) {
    return World().GetIgnoreLayerCollision(layerA, layerB);
}

void SyncTransforms() {
    World().SyncTransforms();
}

}  // namespace engine::Physics2D
