// Box2D's contact listener and filter for one PhysicsWorld (internal to engine/physics).
//
// Box2D reports contacts per fixture pair and from inside its step; the recorder keeps the
// touching contacts in the world's list order and counts touching trigger fixtures per collider
// pair. After a step ResolveTriggers turns the counts
// that went from zero to some, or from some to zero, into enter and exit events, so a pair
// that touches through several fixtures (a capsule's three, an outline's many edges) enters
// and exits once.
#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <unordered_map>
#if __has_include(<memory_resource>)
#include <memory_resource>
#endif
#include <vector>

#include "engine/physics/physics_settings.h"
#include "engine/physics/touching_contacts.h"

namespace engine {

class Collider2D;

class ContactRecorder : public b2ContactListener, public b2ContactFilter {
  public:
    explicit ContactRecorder(const CollisionMatrix& matrix) : _matrix(matrix) {}

    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    /// Calls emit(enter, a, idA, b, idB) for each enter and exit since the last call, in the
    /// order the pairs first changed. The ids are the colliders' registrations at the time.
    template <class F>
    void ResolveTriggers(F&& emit) {
        for (uint64_t key : _changed) {
            auto it = _pairs.find(key);
            if (it == _pairs.end()) continue;
            Pair& p = it->second;
            p.changed = false;
            if (p.countBefore == 0 && p.count > 0) emit(true, p.a, p.idA, p.b, p.idB);
            if (p.countBefore > 0 && p.count <= 0) emit(false, p.a, p.idA, p.b, p.idB);
            if (p.count <= 0) _pairs.erase(it);
        }
        _changed.clear();
    }
    /// Every contact that touches now, in the world's contact list order.
    const TouchingContacts& touching() const { return _touching; }
    /// After each step: the touching contacts back in the order of `worldList` (see
    /// TouchingContacts::Reorder).
    void ReorderTouching(b2Contact* worldList) { _touching.Reorder(worldList); }
    /// Drops every count and change that refers to `collider` (it is being destroyed).
    void Forget(const Collider2D* collider);
    /// Makes room for `contacts` touching contacts and `triggerPairs` pairs of colliders
    /// touching through a trigger, so that Box2D's callbacks take no memory below those.
    void Reserve(size_t contacts, size_t triggerPairs);

  private:
    struct Pair {
        Collider2D* a;
        uint32_t idA;
        Collider2D* b;
        uint32_t idB;
        int count = 0;
        int countBefore = 0;
        bool changed = false;
    };
    void Count(b2Contact* contact, int delta);

    const CollisionMatrix& _matrix;
    TouchingContacts _touching;
#if __has_include(<memory_resource>)
    // Pairs come and go every step; their nodes live in a pool that keeps and reuses them.
    std::pmr::unsynchronized_pool_resource _pairMemory;
    std::pmr::unordered_map<uint64_t, Pair> _pairs{&_pairMemory};
#else
    // libc++ 13 (the WebAssembly build's) has no pool resource: the heap's allocator does.
    std::unordered_map<uint64_t, Pair> _pairs;
#endif
    std::vector<uint64_t> _changed;
};

}  // namespace engine
