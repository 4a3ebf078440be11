// The physics world: registration of bodies and colliders, the fixed step, transform sync in
// both directions and the delivery of contact callbacks.
//
// Index:
//   1. construction, settings
//   2. bodies and colliders joining and leaving
//   3. the fixed step: sync, step, write-back
//   4. callbacks: collecting and delivering
#include "engine/physics/physics_world.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/core/resources.h"
#include "engine/physics/contact_recorder.h"
#include "engine/physics/fixture_builder.h"
#include "engine/physics/geometry2d.h"
#include "engine/physics/pair_index.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/physics/rigidbody2d.h"

namespace engine {

namespace {
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// The order of the arguments matters: (3, 7) gives 3 * 2^32 + 7 and (7, 3) another key, so callers
// pass the smaller id first.
uint64_t PairKey(uint32_t a, uint32_t b) {
    return (uint64_t{a} << 32) | b;
}

}  // namespace

Transform* RaycastHit2D::transform() const {
    return collider ? collider->transform() : nullptr;
}

// --- 1. construction, settings ---------------------------------------------------------------

PhysicsWorld::PhysicsWorld(Engine& engine)
    : _engine(engine),
      _settings(PhysicsSettings::Parse(engine.projectSettings().physics,
                                       engine.projectSettings().layers,
                                       (AssetRoot() / "Settings" / "Project.json").string())),
      _recorder(std::make_unique<ContactRecorder>(_settings.collisionMatrix)),
      _world(std::make_unique<b2World>(ToB2(_settings.gravity))),
      _pairIndex(std::make_unique<PairIndex>()),
      _minZ(kInfinity),
      _maxZ(-kInfinity) {
    _world->SetContactListener(_recorder.get());
    _world->SetContactFilter(_recorder.get());
    _world->SetContinuousPhysics(kContinuousPhysics);
    ReserveContacts();
}

void PhysicsWorld::ReserveContacts() {
    // Box2D takes each contact (every kind is a b2Contact's size) from its block allocator,
    // which grows by a chunk whenever a crowd packs tighter than ever before. Blocks taken and
    // given back here stay on its free list: a battle of 150 a side overlaps in about 1,300
    // pairs, so the densest ones make their contacts without growing it in a frame.
    constexpr int kReservedContacts = 4096;
    b2BlockAllocator* blocks = _world->GetContactManager().m_allocator;
    std::vector<void*> taken(kReservedContacts);
    for (void*& block : taken) block = blocks->Allocate(sizeof(b2Contact));
    for (void* block : taken) blocks->Free(block, sizeof(b2Contact));
    // The lists a step fills grow the same way, at the first step that needs more than any
    // before: room for as many touching contacts, and for the far fewer pairs a trigger or a
    // stay hearer has.
    constexpr size_t kReservedPairs = 1024;
    _recorder->Reserve(kReservedContacts, kReservedPairs);
    _triggerEvents.reserve(kReservedPairs);
    _stays.reserve(kReservedPairs);
    _pairIndex->Reset(kReservedContacts);
}

PhysicsWorld::~PhysicsWorld() {
    // Normally every body and collider has left before the engine drops its systems; anything
    // still here must not reach into the world that is going.
    for (Rigidbody2D* rb : _bodies) {
        // With _world null, a RemoveBody call that comes later returns at its first test.
        rb->_body = nullptr;
        rb->_world = nullptr;
        rb->_attached.clear();
    }
    for (Collider2D* c : _colliders) {
        c->_world = nullptr;
        c->_body = nullptr;
        c->_attachedBody = nullptr;
        c->_fixtures.clear();
        c->_id = 0;
    }
}

Vector2 PhysicsWorld::gravity() const {
    return FromB2(_world->GetGravity());
}

void PhysicsWorld::gravity(Vector2 value) {
    _world->SetGravity(ToB2(value));
    // A sleeping body would not notice the new pull.
    for (Rigidbody2D* rb : _bodies) rb->_body->SetAwake(true);
}

// The matrix has to change before Refilter, which makes Box2D ask the contact filter again during
// the next step, for existing contacts and for overlaps that had none. Colliders are picked by the
// layer they were last synced with.
void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    _settings.collisionMatrix.Set(layerA, layerB, !ignore);
    for (Collider2D* c : _colliders)
        if (c->_layer == layerA || c->_layer == layerB)
            for (b2Fixture* f : c->_fixtures) f->Refilter();
}

// An out-of-range layer reads as ignored, because Collides answers false for it.
bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
    return !_settings.collisionMatrix.Collides(layerA, layerB);
}

// --- 2. joining and leaving ------------------------------------------------------------------

void PhysicsWorld::AddBody(Rigidbody2D* rb) {
    if (rb->_world) return;
    Transform* t = rb->transform();
    const Vector3 position = t->position();
    const float angle = geometry2d::PlanarAngle(t->rotation());
    b2BodyDef def;
    def.type = ToB2(rb->_type);
    def.position = ToB2(position.xy());
    def.angle = angle;
    // The simulation never turns a body, which is why WriteBack copies the position and leaves the
    // rotation alone.
    def.fixedRotation = true;
    // RemoveBody saves the velocity here, so a body that leaves and joins again goes on at its old
    // speed.
    def.linearVelocity = ToB2(rb->_velocity);
    def.gravityScale = rb->_gravityScale;
    def.linearDamping = rb->_drag;
    def.enabled = rb->_simulated;
    def.userData.pointer = reinterpret_cast<uintptr_t>(rb);
    rb->_world = this;
    rb->_body = _world->CreateBody(&def);
    // Records the pose the body was created with, so the next SyncBodies does not take it for a
    // move.
    rb->_syncedPosition = position;
    rb->_syncedAngle = angle;
    rb->_writtenPosition = position.xy();
    rb->ApplyMass();
    _bodies.push_back(rb);
    // Colliders already in the world below this body move over to it.
    rb->gameObject()->GetComponentsInChildren(_bodyColliders, true);
    // Only marked here; the next Flush reattaches them, and FindBody can then find this body
    // because its _world is already set.
    for (Collider2D* c : _bodyColliders)
        if (c->inWorld()) MarkDirty(c);
}

void PhysicsWorld::RemoveBody(Rigidbody2D* rb) {
    if (rb->_world != this) return;
    // The fixtures go with the body; colliders still in the world find a new one.
    for (Collider2D* c : rb->_attached) {
        // DestroyBody below frees these fixtures, so the pointers are dropped first and no later
        // Detach destroys them twice.
        c->_fixtures.clear();
        c->_body = nullptr;
        c->_attachedBody = nullptr;
        // The reattachment waits for a Flush, when this body's _world is null and FindBody passes
        // it over for one further up, or for none.
        if (c->inWorld()) MarkDirty(c);
    }
    rb->_attached.clear();
    rb->_velocity = FromB2(rb->_body->GetLinearVelocity());
    _world->DestroyBody(rb->_body);
    rb->_body = nullptr;
    rb->_world = nullptr;
    std::erase(_bodies, rb);
}

void PhysicsWorld::AddCollider(Collider2D* c) {
    if (c->_world) return;
    c->_world = this;
    c->_id = _nextId++;
    c->_isPolygon = dynamic_cast<PolygonCollider2D*>(c) != nullptr;
    _colliders.push_back(c);
    // A query's candidates are colliders of the world, each once: room for all of them now
    // keeps a query in a frame from growing the list.
    _candidates.reserve(_colliders.size());
    ++_membership;
    if (c->_isPolygon) _outlines.push_back(c);
    MarkDirty(c);
}

void PhysicsWorld::RemoveCollider(Collider2D* c) {
    if (c->_world != this) return;
    Detach(c);  // its contacts end while its registration still names it
    // A collider left in the list would be attached again by the next Flush, although it is no
    // longer in the world.
    if (c->_dirty) {
        std::erase(_dirty, c);
        c->_dirty = false;
    }
    std::erase(_colliders, c);
    ++_membership;
    if (c->_isPolygon) std::erase(_outlines, c);
    // Ids are handed out from 1, so 0 matches no recorded event and the deliveries still pending
    // for this collider stop.
    c->_id = 0;
    c->_world = nullptr;
}

// Purges by pointer rather than by id: Deliver reads _id through the stored pointer, which must
// not outlive the collider.
void PhysicsWorld::ForgetCollider(Collider2D* c) {
    _recorder->Forget(c);
    std::erase_if(_triggerEvents, [c](const TriggerEvent& e) { return e.a == c || e.b == c; });
    std::erase_if(_stays, [c](const StayRecord& r) { return r.a == c || r.b == c; });
}

// The flag keeps a collider in the list at most once, however many edits come before the next
// Flush.
void PhysicsWorld::MarkDirty(Collider2D* c) {
    if (c->_dirty) return;
    c->_dirty = true;
    _dirty.push_back(c);
}

// Flushes the whole list, so other colliders waiting in it are rebuilt now as well.
void PhysicsWorld::Rebuild(Collider2D* c) {
    MarkDirty(c);
    Flush();
}

void PhysicsWorld::Flush() {
    if (_dirty.empty()) return;
    // The size is read again on each pass and the flag is cleared before the work, so a collider
    // marked during the loop is appended and handled in the same Flush. Refit is tried first
    // because it keeps the collider on its body; when it returns false, the full Detach and Attach
    // starts over.
    for (size_t i = 0; i < _dirty.size(); ++i) {
        Collider2D* c = _dirty[i];
        c->_dirty = false;
        if (Refit(c)) continue;
        Detach(c);
        Attach(c);
    }
    _dirty.clear();
}

// The search begins at the collider's own object and the nearest body wins. A Rigidbody2D that is
// not registered in this world is passed over and the climb goes on; null means the collider gets
// a static body of its own.
Rigidbody2D* PhysicsWorld::FindBody(const Collider2D* c) const {
    for (const Transform* t = c->transform(); t; t = t->parent())
        if (auto* rb = t->gameObject()->GetComponent<Rigidbody2D>(); rb && rb->_world == this)
            return rb;
    return nullptr;
}

PhysicsWorld::ColliderPose PhysicsWorld::PoseOf(const Collider2D* c, const Rigidbody2D* rb) const {
    const Transform* t = c->transform();
    ColliderPose pose;
    const Vector3 scale = t->lossyScale();
    pose.placement.scale = scale.xy();
    if (rb && rb->gameObject() == c->gameObject()) {
        // The common case: shape and body share the transform the body was synced with.
        pose.worldPosition = rb->_syncedPosition;
        pose.worldAngle = rb->_syncedAngle;
        return pose;
    }
    pose.worldPosition = t->position();
    pose.worldAngle = geometry2d::PlanarAngle(t->rotation());
    if (rb) {
        const Transform* bt = rb->transform();
        const Vector3 bodyPosition = bt->position();
        const float bodyAngle = geometry2d::PlanarAngle(bt->rotation());
        // Turns the world offset into the body's frame. With the body at (2, 1) turned by 90
        // degrees and the collider at (2, 3), the offset (0, 2) becomes (2, 0).
        pose.placement.position =
            geometry2d::Rotate(pose.worldPosition.xy() - bodyPosition.xy(), -bodyAngle);
        pose.placement.angle = pose.worldAngle - bodyAngle;
    }
    return pose;
}

// Expects a collider without fixtures or body, as Detach leaves it; otherwise it would be listed
// twice in _attached or lose track of a static body.
void PhysicsWorld::Attach(Collider2D* c) {
    Rigidbody2D* rb = FindBody(c);
    const ColliderPose pose = PoseOf(c, rb);
    if (rb) {
        c->_body = rb->_body;
        c->_attachedBody = rb;
        rb->_attached.push_back(c);
    } else {
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = ToB2(pose.worldPosition.xy());
        def.angle = pose.worldAngle;
        c->_body = _world->CreateBody(&def);
        // Tells Detach to destroy the whole body; a body shared with a Rigidbody2D loses only this
        // collider's fixtures.
        c->_ownsBody = true;
    }
    // Refit and SyncColliders compare against these values to tell whether the built shape still
    // fits.
    c->_placement = pose.placement;
    c->_layer = c->gameObject()->layer();
    c->_z = pose.worldPosition.z;
    // The range only grows here; SyncColliders computes it afresh.
    _minZ = std::min(_minZ, c->_z);
    _maxZ = std::max(_maxZ, c->_z);
    FixtureBuilder builder(c->_body, *c, pose.placement);
    c->BuildFixtures(builder);
    // Box2D may recompute the body's mass when a fixture is added, so the mass is applied again
    // once all are in place.
    if (rb) rb->ApplyMass();
}

bool PhysicsWorld::Refit(Collider2D* c) {
    // Only a shape change on the body and at the place it was built: anything else (a new body,
    // a move, another layer, a switch between trigger and solid) builds anew.
    if (!c->_body || c->_layer != c->gameObject()->layer()) return false;
    Rigidbody2D* rb = FindBody(c);
    if (rb != c->_attachedBody) return false;
    // The first fixture speaks for all of them, and a collider without fixtures has nothing to
    // compare.
    if (!c->_fixtures.empty() && c->_fixtures.front()->IsSensor() != c->isTrigger()) return false;
    const ColliderPose pose = PoseOf(c, rb);
    if (!(pose.placement == c->_placement)) return false;
    // The placement of a collider without a Rigidbody2D holds no world position, so a moved static
    // body shows only in this comparison.
    if (c->_ownsBody && (c->_body->GetPosition() != ToB2(pose.worldPosition.xy()) ||
                         c->_body->GetAngle() != pose.worldAngle))
        return false;
    FixtureBuilder builder(c->_body, *c, pose.placement);
    if (!c->RefitFixtures(builder)) return false;
    c->_z = pose.worldPosition.z;
    _minZ = std::min(_minZ, c->_z);
    _maxZ = std::max(_maxZ, c->_z);
    if (rb) rb->ApplyMass();
    return true;
}

// May be called on a collider that was never attached: its pointers are null and its lists empty,
// so nothing is destroyed. Afterwards the collider is ready for Attach.
void PhysicsWorld::Detach(Collider2D* c) {
    if (c->_body) {
        // Destroying a body takes its fixtures with it, so they are destroyed one by one only on a
        // shared body.
        if (c->_ownsBody)
            _world->DestroyBody(c->_body);
        else
            for (b2Fixture* f : c->_fixtures) c->_body->DestroyFixture(f);
    }
    c->_fixtures.clear();
    if (Rigidbody2D* rb = c->_attachedBody) {
        // Leaves the list before ApplyMass, so the body no longer counts this collider as attached
        // when its mass is set.
        std::erase(rb->_attached, c);
        rb->ApplyMass();
    }
    c->_attachedBody = nullptr;
    c->_body = nullptr;
    c->_ownsBody = false;
}

// --- 3. the fixed step -----------------------------------------------------------------------

void PhysicsWorld::SyncTransforms() {
    // The order matters: Flush gives waiting colliders their body, and SyncBodies refreshes the
    // synced poses that PoseOf reads for SyncColliders.
    Flush();
    SyncBodies();
    SyncColliders();
}

void PhysicsWorld::SceneUnloaded() {
    if (!_bodies.empty() || !_colliders.empty()) return;
    const b2Vec2 gravity = _world->GetGravity();
    _world = std::make_unique<b2World>(gravity);
    _recorder = std::make_unique<ContactRecorder>(_settings.collisionMatrix);
    _pairIndex = std::make_unique<PairIndex>();
    _world->SetContactListener(_recorder.get());
    _world->SetContactFilter(_recorder.get());
    _world->SetContinuousPhysics(kContinuousPhysics);
    _outlines.clear();
    _dirty.clear();
    _triggerEvents.clear();
    _stays.clear();
    _layerLists.clear();
    _minZ = kInfinity;
    _maxZ = -kInfinity;
    ReserveContacts();
}

void PhysicsWorld::FixedStep(float fixedDeltaTime) {
    if (!_simulated) return;
    FrameProfile& profile = _engine.frameProfile();
    FrameProfile::Scope profiled(profile, FrameProfile::Phase::Physics);
    SyncTransforms();
    {
        FrameProfile::Scope box2d(profile, FrameProfile::Phase::Box2D);
        _world->Step(fixedDeltaTime, kVelocityIterations, kPositionIterations);
        _recorder->ReorderTouching(_world->GetContactList());
    }
    WriteBack();
    Deliver();
}

void PhysicsWorld::SyncBodies() {
    for (Rigidbody2D* rb : _bodies) {
        const Transform* t = rb->transform();
        const Vector3 position = t->position();
        const float angle = rb->_planarAngle(t->rotation());
        // Exact comparison works because WriteBack stores the position as the transform returns
        // it, so the world's own writes do not show up as moves.
        if (position == rb->_syncedPosition && angle == rb->_syncedAngle) continue;
        // A change in z alone is recorded but does not touch Box2D: going from (1, 2, 0) to (1, 2,
        // 5) leaves the body alone, and WriteBack keeps the new z of 5.
        const bool moved = position.xy() != rb->_syncedPosition.xy() || angle != rb->_syncedAngle;
        rb->_syncedPosition = position;
        rb->_syncedAngle = angle;
        if (!moved) continue;
        rb->_body->SetTransform(ToB2(position.xy()), angle);
        // SetTransform does not wake a sleeping body, which would otherwise stay asleep at its new
        // place.
        rb->_body->SetAwake(true);
        // Marks the new place as already written, so WriteBack touches the transform only if the
        // step moves the body on from here.
        rb->_writtenPosition = position.xy();
    }
}

void PhysicsWorld::SyncColliders() {
    // Starts from an inverted range, so the first attached collider sets both ends and planes that
    // have moved away or left drop out.
    _minZ = kInfinity;
    _maxZ = -kInfinity;
    for (size_t i = 0; i < _colliders.size(); ++i) {
        Collider2D* c = _colliders[i];
        if (!c->_body) continue;
        const int layer = c->gameObject()->layer();
        // A new layer changes only what the fixtures may touch, so filtering them again is enough
        // and the shape stays.
        if (layer != c->_layer) {
            c->_layer = layer;
            for (b2Fixture* f : c->_fixtures) f->Refilter();
        }
        const ColliderPose pose = PoseOf(c, c->_attachedBody);
        c->_z = pose.worldPosition.z;
        _minZ = std::min(_minZ, c->_z);
        _maxZ = std::max(_maxZ, c->_z);
        if (!(pose.placement == c->_placement)) {
            // Scaled, or moved against its body: the shape itself changes.
            Detach(c);
            Attach(c);
            continue;
        }
        if (c->_ownsBody) {
            const b2Vec2 target = ToB2(pose.worldPosition.xy());
            // A static body that has not moved is skipped, which spares Box2D the update of its
            // broad phase.
            if (c->_body->GetPosition() != target || c->_body->GetAngle() != pose.worldAngle)
                c->_body->SetTransform(target, pose.worldAngle);
        }
    }
}

void PhysicsWorld::WriteBack() {
    for (Rigidbody2D* rb : _bodies) {
        const b2Body* body = rb->_body;
        if (body->GetType() == b2_staticBody || !body->IsEnabled()) continue;
        const Vector2 p = FromB2(body->GetPosition());
        // Resting bodies stop here, so their transforms are not written and stay unchanged.
        if (p == rb->_writtenPosition) continue;
        rb->_writtenPosition = p;
        Transform* t = rb->transform();
        // Box2D knows no z, so the one last seen by SyncBodies is put back.
        t->position(Vector3(p.x, p.y, rb->_syncedPosition.z));
        // Read back, so that rounding through the parents is not taken for a move next step.
        rb->_syncedPosition = t->position();
    }
}

// --- 4. callbacks ----------------------------------------------------------------------------

bool PhysicsWorld::HearsStay(const Collider2D* collider, const Collider2D* other) {
    // The layer the step was taken with: the object's, taken as the step began.
    const int layer = other->_layer;
    if (collider->gameObject()->hearsCollisionStayFrom(layer)) return true;
    const Rigidbody2D* body = collider->_attachedBody;
    return body && body->gameObject()->hearsCollisionStayFrom(layer);
}

void PhysicsWorld::CollectStays() {
    _stays.clear();
    _pairIndex->Reset(_recorder->touching().size());
    _recorder->touching().ForEach([this](b2Contact* contact) {
        if (!contact->IsEnabled()) return;
        const b2Fixture* fa = contact->GetFixtureA();
        const b2Fixture* fb = contact->GetFixtureB();
        if (fa->IsSensor() || fb->IsSensor()) return;
        Collider2D* a = ColliderOf(fa);
        Collider2D* b = ColliderOf(fb);
        if (a == b || !(HearsStay(a, b) || HearsStay(b, a))) return;
        // Box2D's normal points from fixture A to B; `a` sees it from the other side.
        float toA = -1;
        if (a->_id > b->_id) {
            std::swap(a, b);
            toA = 1;
        }
        // Two single-shape colliders touch through this contact only; outlines (one contact
        // per edge) and several fixtures may touch through many.
        bool inserted = true;
        int index = static_cast<int>(_stays.size());
        if (a->_isPolygon || b->_isPolygon || a->_fixtures.size() > 1 || b->_fixtures.size() > 1)
            index = _pairIndex->FindOrInsert(PairKey(a->_id, b->_id), index, inserted);
        if (inserted) _stays.push_back(StayRecord{a, a->_id, b, b->_id, 0, {}});
        StayRecord& record = _stays[index];
        b2WorldManifold world;
        contact->GetWorldManifold(&world);
        const int count = contact->GetManifold()->pointCount;
        const Vector2 normal = FromB2(world.normal) * toA;
        for (int k = 0; k < count && record.pointCount < Collision2D::kMaxContactPoints; ++k)
            record.points[record.pointCount++] = {FromB2(world.points[k]), normal};
    });
}

template <class F>
void PhysicsWorld::Send(Collider2D* receiver, uint32_t id, bool hearersOnly, F&& call) {
    auto run = [&](SceneObject* o) {
        // The count is taken once, so components added by a callback do not hear this event.
        const size_t n = o->components().size();
        // A component that does not override the stay callback would do nothing with it. The
        // first n keep their places while callbacks run (components only leave at the end of
        // the frame), and so their bits.
        const uint64_t picked = hearersOnly ? o->collisionStayHearers() : ~uint64_t{0};
        for (size_t i = 0; i < n && i < o->components().size(); ++i) {
            // Components past kLastHearerBit share that last bit, so the shift stays within the
            // 64-bit mask however many there are.
            if (!((picked >> std::min(i, SceneObject::kLastHearerBit)) & 1)) continue;
            // A callback may take the receiver out of the world; the rest then hear nothing.
            if (receiver->_id != id) return;
            Component* component = o->components()[i].get();
            _engine.Guard([&] { call(component); });
        }
    };
    SceneObject* own = receiver->gameObject();
    // Read before the first callback runs, because a callback can detach the receiver and clear
    // _attachedBody.
    Rigidbody2D* body = receiver->_attachedBody;
    SceneObject* bodyObject = body ? body->gameObject() : nullptr;
    run(own);
    // When collider and body sit on one object, the second run is left out, or its components
    // would be called twice.
    if (bodyObject && bodyObject != own) run(bodyObject);
}

void PhysicsWorld::Deliver() {
    _recorder->ResolveTriggers(
        [this](bool enter, Collider2D* a, uint32_t idA, Collider2D* b, uint32_t idB) {
            _triggerEvents.push_back({enter, a, idA, b, idB});
        });
    // Both lists are complete before the first callback, so what callbacks change does not alter
    // which events this step reports.
    CollectStays();

    for (size_t i = 0; i < _triggerEvents.size(); ++i) {
        const TriggerEvent e = _triggerEvents[i];
        auto notify = [&](Collider2D* receiver, uint32_t id, Collider2D* other) {
            // Only the receiver's registration is tested, not the other's: a collider still in the
            // world hears the exit of one that has already left.
            if (receiver->_id != id) return;
            Send(receiver, id, false, [&](Component* c) {
                if (e.enter)
                    c->OnTriggerEnter2D(other);
                else
                    c->OnTriggerExit2D(other);
            });
        };
        notify(e.a, e.idA, e.b);
        notify(e.b, e.idB, e.a);
    }
    _triggerEvents.clear();

    ContactPoint2D flipped[Collision2D::kMaxContactPoints];
    for (size_t i = 0; i < _stays.size(); ++i) {
        const StayRecord r = _stays[i];
        // Unlike triggers, a stay needs both sides registered, since each side is told about the
        // other's body and object.
        if (r.a->_id != r.idA || r.b->_id != r.idB) continue;
        Collision2D seenByA{r.b,
                            r.a,
                            r.b->_attachedBody,
                            r.a->_attachedBody,
                            r.b->gameObject(),
                            std::span<const ContactPoint2D>(r.points, r.pointCount)};
        Send(r.a, r.idA, true, [&](Component* c) { c->OnCollisionStay2D(seenByA); });
        // Tested again because the callbacks for `a` may have taken either collider out of the
        // world.
        if (r.a->_id != r.idA || r.b->_id != r.idB) continue;
        // Side b gets the same points with the normals turned round: (0, 1) for `a` is (0, -1) for
        // `b`.
        for (int k = 0; k < r.pointCount; ++k)
            flipped[k] = {r.points[k].point, -r.points[k].normal};
        Collision2D seenByB{r.a,
                            r.b,
                            r.a->_attachedBody,
                            r.b->_attachedBody,
                            r.a->gameObject(),
                            std::span<const ContactPoint2D>(flipped, r.pointCount)};
        Send(r.b, r.idB, true, [&](Component* c) { c->OnCollisionStay2D(seenByB); });
    }
    _stays.clear();
}

}  // namespace engine
