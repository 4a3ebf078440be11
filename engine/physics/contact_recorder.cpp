/*
 * Filters fixture pairs by their colliders' layers and records what touches: the contacts
 * themselves, and per collider pair a count of the fixture contacts that involve a trigger. Enter
 * and exit events come later, when ResolveTriggers compares the counts.
 */
#include "engine/physics/contact_recorder.h"

#include <algorithm>

#include "engine/physics/collider2d.h"
#include "engine/physics/fixture_builder.h"

namespace engine {

bool ContactRecorder::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
    return _matrix.Collides(ColliderOf(fixtureA)->_layer, ColliderOf(fixtureB)->_layer);
}

void ContactRecorder::BeginContact(b2Contact* contact) {
    _touching.Begin(contact);
    Count(contact, +1);
}
void ContactRecorder::EndContact(b2Contact* contact) {
    _touching.End(contact);
    Count(contact, -1);
}

void ContactRecorder::Count(b2Contact* contact, int delta) {
    const b2Fixture* fa = contact->GetFixtureA();
    const b2Fixture* fb = contact->GetFixtureB();
    if (!fa->IsSensor() && !fb->IsSensor()) return;
    Collider2D* a = ColliderOf(fa);
    Collider2D* b = ColliderOf(fb);
    if (a == b) return;
    if (a->_id > b->_id) std::swap(a, b);
    // The lower id takes the high half: ids 7 and 3 give (3 << 32) | 7 whichever fixture comes
    // first.
    const uint64_t key = (uint64_t{a->_id} << 32) | b->_id;
    auto [it, fresh] = _pairs.try_emplace(key, Pair{a, a->_id, b, b->_id});
    Pair& pair = it->second;
    // Only the first change since the last resolve saves the old count, so 1, 0, 1 compares 1 with
    // 1 and raises no event.
    if (!pair.changed) {
        pair.changed = true;
        pair.countBefore = pair.count;
        _changed.push_back(key);
    }
    pair.count += delta;
    (void)fresh;
}

void ContactRecorder::Reserve(size_t contacts, size_t triggerPairs) {
    _touching.Reserve(contacts);
    _changed.reserve(triggerPairs);
    _pairs.reserve(triggerPairs);
    // Nodes made and dropped stay in the pool for the pairs to come.
    for (size_t i = 0; i < triggerPairs; ++i) _pairs.try_emplace(i, Pair{});
    // Drops live counts as well, so room has to be made before contacts begin.
    _pairs.clear();
}

void ContactRecorder::Forget(const Collider2D* collider) {
    // Keys stay in _changed; ResolveTriggers skips those it cannot find.
    std::erase_if(_pairs, [collider](const auto& entry) {
        return entry.second.a == collider || entry.second.b == collider;
    });
}

}  // namespace engine
