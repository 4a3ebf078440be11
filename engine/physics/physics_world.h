/// PhysicsWorld: the Box2D world of one Engine, stepped in the engine's fixed steps.
///
/// Obtain it with engine.GetSystem<PhysicsWorld>() (or the Physics2D façade). It is created
/// with the project's physics settings (gravity, collision matrix; see physics_settings.h) and
/// lives as long as its Engine. Bodies and colliders register themselves; nothing else needs
/// to be added.
///
/// One fixed step (FixedStep, 1/50 s):
///   1. shapes changed since the last step are rebuilt (an outline only where it changed);
///      bodies whose transform was moved (by code or through a parent) since the last step are
///      moved to it, static colliders too;
///   2. Box2D steps once;
///   3. the x, y of every moving body is written back to its transform;
///   4. the callbacks are delivered, to every component (enabled or not) of the collider's
///      object and of its body's object when that is another: first the trigger enters and
///      exits of the step in
///      the order Box2D found them, then OnCollisionStay2D for every pair of solid colliders
///      that touch (every step while they touch, the first one included); a pair where no
///      component of either side overrides OnCollisionStay2D as the step ends is left out.
/// Callbacks run after Box2D's step, never inside it, so they may create, destroy, activate or
/// deactivate bodies and colliders freely. A collider that leaves the world gets no further
/// callbacks; the colliders it touched as a trigger get their OnTriggerExit2D after the next
/// step (unless it is destroyed first: then its pending callbacks are dropped).
///
/// Queries see shapes where the last step (or joining, or SyncTransforms) put them; shape edits
/// (paths, sizes, isTrigger) are visible at once.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/math/math.h"
#include "engine/math/ray.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/physics_settings.h"

class b2World;

namespace engine {

class Collider2D;
class ContactRecorder;
class PairIndex;
class Rigidbody2D;

/// One hit of a ray intersection query.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    /// Where the ray crosses the collider's plane (world x, y).
    Vector2 point{};
    /// Along the ray, from its origin.
    float distance = 0;
    /// The collider's transform; null for an empty hit.
    Transform* transform() const;
    explicit operator bool() const { return collider != nullptr; }
};

class PhysicsWorld : public FrameSystem {
  public:
    static constexpr int kAllLayers = -1;
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;
    /// Box2D's time of impact pass is on: a soldier marches at most 0.03 a fixed step, but
    /// soldiers placed at one spot at once (a multiplying floor, a unit spawn, a crowd drawn
    /// on one point) are pushed apart by the solver far faster than that, and without the
    /// pass such a push carries them through a region's outline or a bank.
    static constexpr bool kContinuousPhysics = true;

    /// Reads engine.projectSettings().physics; throws AssetError on a bad value.
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    Vector2 gravity() const;
    void gravity(Vector2 value);

    const CollisionMatrix& collisionMatrix() const { return _settings.collisionMatrix; }
    /// Changes one pair of the matrix; existing contacts of the pair are re-filtered.
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;

    /// Every collider on a layer of `layerMask` whose shape contains the point where the ray
    /// crosses the collider's z plane, with 0 <= ray distance <= `distance`; nearest first
    /// (equal distances: the collider that joined first). A ray parallel to the planes (no z
    /// direction) meets nothing. Triggers are included.
    std::vector<RaycastHit2D> GetRayIntersectionAll(
        const Ray& ray, float distance = std::numeric_limits<float>::infinity(),
        int layerMask = kAllLayers);
    /// Same into `results` (cleared first), for callers that reuse one list.
    void GetRayIntersectionAll(const Ray& ray, float distance, int layerMask,
                               std::vector<RaycastHit2D>& results);
    /// Every collider on a layer of `layerMask` containing the world point (x, y), whatever
    /// its z, in joining order.
    void OverlapPointAll(Vector2 point, int layerMask, std::vector<Collider2D*>& results);
    /// The first of OverlapPointAll; null when none.
    Collider2D* OverlapPoint(Vector2 point, int layerMask = kAllLayers);

    /// Moves bodies and static colliders to their transforms now (a step does it by itself).
    void SyncTransforms();

    /// False holds the world still: fixed steps neither move a body nor deliver a callback
    /// (queries still answer). True when created.
    bool simulated() const { return _simulated; }
    void simulated(bool value) { _simulated = value; }

    void FixedStep(float fixedDeltaTime) override;
    /// A scene that left no body nor collider behind gives the next one a new Box2D world: the
    /// order in which Box2D meets and solves contacts follows the history of its broad phase,
    /// and a level must play the same whatever levels came before it.
    void SceneUnloaded() override;

    int bodyCount() const { return static_cast<int>(_bodies.size()); }
    int colliderCount() const { return static_cast<int>(_colliders.size()); }
    /// The Box2D world, for diagnostics. Do not create or destroy anything in it.
    b2World& box2d() { return *_world; }

  private:
    /// Fills Box2D's allocator with room for the contacts of a dense battle (see the .cpp).
    void ReserveContacts();
    friend class Collider2D;
    friend class Rigidbody2D;

    struct TriggerEvent {
        bool enter;
        Collider2D* a;
        uint32_t idA;
        Collider2D* b;
        uint32_t idB;
    };
    struct StayRecord {
        Collider2D* a;
        uint32_t idA;
        Collider2D* b;
        uint32_t idB;
        int pointCount;
        ContactPoint2D points[Collision2D::kMaxContactPoints];  // normals as `a` sees them
    };
    /// Where a collider's shape goes: on its body, and its object's world pose.
    struct ColliderPose {
        ShapePlacement placement;
        Vector3 worldPosition;
        float worldAngle;
    };

    void AddBody(Rigidbody2D* body);
    void RemoveBody(Rigidbody2D* body);
    void AddCollider(Collider2D* collider);
    void RemoveCollider(Collider2D* collider);
    void ForgetCollider(Collider2D* collider);
    void MarkDirty(Collider2D* collider);
    void Rebuild(Collider2D* collider);
    void Flush();
    void Attach(Collider2D* collider);
    bool Refit(Collider2D* collider);
    void Detach(Collider2D* collider);
    Rigidbody2D* FindBody(const Collider2D* collider) const;
    ColliderPose PoseOf(const Collider2D* collider, const Rigidbody2D* body) const;
    void SyncBodies();
    void SyncColliders();
    void WriteBack();
    /// Whether a component of the collider's object or of its body's object hears stays with
    /// the other collider's layer.
    static bool HearsStay(const Collider2D* collider, const Collider2D* other);
    void CollectStays();
    void Deliver();
    /// Calls `call` on the components of the receiver's object and of its body's object (only
    /// those overriding OnCollisionStay2D when `hearersOnly`), while it keeps registration `id`.
    template <class F>
    void Send(Collider2D* receiver, uint32_t id, bool hearersOnly, F&& call);
    /// The colliders in the world on a layer of `layerMask` (joining order) when they are few
    /// enough to test one by one rather than through the broad phase; null otherwise.
    const std::vector<Collider2D*>* FewOnLayers(int layerMask);
    void CollectCandidates(Vector2 min, Vector2 max);
    void TestCandidates(const Ray& ray, float distance, int layerMask,
                        std::vector<RaycastHit2D>& results);

    Engine& _engine;
    PhysicsSettings _settings;
    bool _simulated = true;
    std::unique_ptr<ContactRecorder> _recorder;
    std::unique_ptr<b2World> _world;
    std::unique_ptr<PairIndex> _pairIndex;
    std::vector<Rigidbody2D*> _bodies;
    std::vector<Collider2D*> _colliders;  // joining order
    std::vector<Collider2D*> _outlines;   // the polygon colliders among them
    std::vector<Collider2D*> _dirty;
    uint32_t _nextId = 1;
    uint32_t _queryStamp = 0;
    float _minZ, _maxZ;  // the collider planes' range, for slanted rays
    std::vector<TriggerEvent> _triggerEvents;
    std::vector<StayRecord> _stays;
    std::vector<Collider2D*> _candidates;
    /// The colliders on the layers of one query mask, taken again when a collider joined or
    /// left (`membership`) or an object changed its layer since.
    struct LayerList {
        int layerMask;
        uint64_t membership;
        uint64_t layerChanges;
        std::vector<Collider2D*> colliders;
    };
    std::vector<LayerList> _layerLists;
    uint64_t _membership = 0;                 // joins and leaves so far
    std::vector<Collider2D*> _bodyColliders;  // AddBody's scratch
};

/// Static façade over the current engine's PhysicsWorld.
namespace Physics2D {
inline constexpr int AllLayers = PhysicsWorld::kAllLayers;
Vector2 gravity();
void gravity(Vector2 value);
std::vector<RaycastHit2D> GetRayIntersectionAll(
    const Ray& ray, float distance = std::numeric_limits<float>::infinity(),
    int layerMask = AllLayers);
void GetRayIntersectionAll(const Ray& ray, float distance, int layerMask,
                           std::vector<RaycastHit2D>& results);
Collider2D* OverlapPoint(Vector2 point, int layerMask = AllLayers);
void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
bool GetIgnoreLayerCollision(int layerA, int layerB);
void SyncTransforms();
}  // namespace Physics2D

}  // namespace engine
