// Ray intersection and point queries of the physics world.
//
// Solid shapes (circle, box, capsule) are found through Box2D's broad phase and tested with
// Box2D's point test; outlines (polygon colliders) have no area in Box2D, so they are kept in
// their own short list and tested even-odd against their paths. A ray asking for a few layers
// that hold only a few colliders tests those directly.
#include <box2d/box2d.h>

#include <algorithm>

#include "engine/physics/fixture_builder.h"
#include "engine/physics/physics_world.h"

namespace engine {

namespace {
// Below this |z| of a unit direction a ray runs along the planes and meets none of them.
constexpr float kParallel = 1e-6f;
// Below this planar length a ray is taken for a point query at its x, y.
constexpr float kUpright = 1e-6f;
constexpr float kPointMargin = 1e-4f;
// Up to this many colliders on a query's layers are tested one by one: cheaper than the broad
// phase, which holds every soldier.
constexpr size_t kFewOnLayers = 32;
}  // namespace

std::vector<RaycastHit2D> PhysicsWorld::GetRayIntersectionAll(const Ray& ray, float distance,
                                                              int layerMask) {
    std::vector<RaycastHit2D> results;
    GetRayIntersectionAll(ray, distance, layerMask, results);
    return results;
}

void PhysicsWorld::GetRayIntersectionAll(const Ray& ray, float distance, int layerMask,
                                         std::vector<RaycastHit2D>& results) {
    results.clear();
    Flush();
    if (_colliders.empty()) return;
    const Vector3 o = ray.origin;
    const Vector3 d = ray.direction;
    if (std::fabs(d.z) < kParallel || !(distance >= 0)) return;

    const std::vector<Collider2D*>* few = FewOnLayers(layerMask);
    if (d.x * d.x + d.y * d.y < kUpright * kUpright) {
        if (few)
            _candidates.assign(few->begin(), few->end());
        else
            CollectCandidates(o.xy(), o.xy());
    } else {
        // Only the stretch of the ray between the nearest and the farthest plane can hit.
        float t0 = (_minZ - o.z) / d.z, t1 = (_maxZ - o.z) / d.z;
        if (t0 > t1) std::swap(t0, t1);
        t0 = std::max(t0, 0.0f);
        t1 = std::min(t1, distance);
        if (!(t0 <= t1)) return;
        const Vector2 a = (o + d * t0).xy(), b = (o + d * t1).xy();
        if (few)
            _candidates.assign(few->begin(), few->end());
        else
            CollectCandidates({std::min(a.x, b.x), std::min(a.y, b.y)},
                              {std::max(a.x, b.x), std::max(a.y, b.y)});
    }
    TestCandidates(ray, distance, layerMask, results);
    std::sort(results.begin(), results.end(), [](const RaycastHit2D& x, const RaycastHit2D& y) {
        if (x.distance != y.distance) return x.distance < y.distance;
        return x.collider->_id < y.collider->_id;
    });
}

void PhysicsWorld::OverlapPointAll(Vector2 point, int layerMask,
                                   std::vector<Collider2D*>& results) {
    results.clear();
    Flush();
    if (_colliders.empty()) return;
    CollectCandidates(point, point);
    const uint32_t mask = static_cast<uint32_t>(layerMask);
    for (Collider2D* c : _candidates)
        if (c->_body && c->_body->IsEnabled() && ((mask >> c->gameObject()->layer()) & 1u) &&
            c->ContainsPoint(point))
            results.push_back(c);
    std::sort(results.begin(), results.end(),
              [](const Collider2D* x, const Collider2D* y) { return x->_id < y->_id; });
}

Collider2D* PhysicsWorld::OverlapPoint(Vector2 point, int layerMask) {
    std::vector<Collider2D*> all;
    OverlapPointAll(point, layerMask, all);
    return all.empty() ? nullptr : all.front();
}

const std::vector<Collider2D*>* PhysicsWorld::FewOnLayers(int layerMask) {
    if (layerMask == kAllLayers) return nullptr;
    auto list = std::find_if(_layerLists.begin(), _layerLists.end(),
                             [layerMask](const LayerList& l) { return l.layerMask == layerMask; });
    if (list == _layerLists.end()) {
        // A membership it has not seen: taken below.
        _layerLists.push_back({layerMask, _membership - 1, 0, {}});
        list = _layerLists.end() - 1;
    }
    const uint64_t layerChanges = _engine.layerChangeCount();
    if (list->membership != _membership || list->layerChanges != layerChanges) {
        list->membership = _membership;
        list->layerChanges = layerChanges;
        list->colliders.clear();
        const uint32_t mask = static_cast<uint32_t>(layerMask);
        for (Collider2D* c : _colliders)
            if ((mask >> c->gameObject()->layer()) & 1u) list->colliders.push_back(c);
    }
    return list->colliders.size() <= kFewOnLayers ? &list->colliders : nullptr;
}

void PhysicsWorld::CollectCandidates(Vector2 min, Vector2 max) {
    _candidates.clear();
    if (++_queryStamp == 0) {
        for (Collider2D* c : _colliders) c->_queryStamp = 0;
        _queryStamp = 1;
    }
    struct Query : b2QueryCallback {
        std::vector<Collider2D*>* out;
        uint32_t stamp;
        bool ReportFixture(b2Fixture* fixture) override {
            if (fixture->GetType() == b2Shape::e_chain) return true;
            Collider2D* c = ColliderOf(fixture);
            if (c->_queryStamp != stamp) {
                c->_queryStamp = stamp;
                out->push_back(c);
            }
            return true;
        }
    } query;
    query.out = &_candidates;
    query.stamp = _queryStamp;
    b2AABB box;
    box.lowerBound = {min.x - kPointMargin, min.y - kPointMargin};
    box.upperBound = {max.x + kPointMargin, max.y + kPointMargin};
    _world->QueryAABB(&query, box);
    for (Collider2D* c : _outlines) _candidates.push_back(c);
}

void PhysicsWorld::TestCandidates(const Ray& ray, float distance, int layerMask,
                                  std::vector<RaycastHit2D>& results) {
    const uint32_t mask = static_cast<uint32_t>(layerMask);
    for (Collider2D* c : _candidates) {
        if (!c->_body || !c->_body->IsEnabled()) continue;
        if (!((mask >> c->gameObject()->layer()) & 1u)) continue;
        const float t = (c->_z - ray.origin.z) / ray.direction.z;
        if (!(t >= 0 && t <= distance)) continue;
        const Vector2 p = ray.GetPoint(t).xy();
        if (c->ContainsPoint(p)) results.push_back({c, p, t});
    }
}

}  // namespace engine
