/*
 * Keeps contacts in a doubly linked list that follows the order of Box2D's own contact list, so
 * that the touching ones can be visited without walking the rest. The nodes sit in a vector and
 * link by index, and a hash table with linear probing maps each contact pointer to its node. Begin
 * and End edit both together. Begin may give up on finding the right place, and the order then
 * holds again only after Reorder.
 */
#include "engine/physics/touching_contacts.h"

#include <box2d/b2_contact.h>

#include <algorithm>
#include <bit>

namespace engine {

namespace {
// Must be a power of two: doubling keeps it one, and the probe masks and Home's shift depend on
// that.
constexpr size_t kMinSlots = 64;
}

// The new node goes just before the next touching contact in Box2D's list, or at the tail when
// there is none. Once the order is lost, the first contact that is not touching ends the walk,
// since Reorder will relink everything anyway.
void TouchingContacts::Begin(b2Contact* contact) {
    b2Contact* after = contact->GetNext();
    for (int walked = 0; after && !after->IsTouching(); after = after->GetNext()) {
        if (++walked == kMaxWalk || _unordered) {
            // Linked at the tail for now; Reorder puts it in place after the step.
            _unordered = true;
            after = nullptr;
            break;
        }
    }
    const int next = after ? Find(after) : kNone;
    const int previous = next == kNone ? _tail : _nodes[static_cast<size_t>(next)].previous;

    int node;
    if (_freeNodes.empty()) {
        node = static_cast<int>(_nodes.size());
        _nodes.push_back({});
    } else {
        node = _freeNodes.back();
        _freeNodes.pop_back();
    }
    _nodes[static_cast<size_t>(node)] = {contact, previous, next};
    (previous == kNone ? _head : _nodes[static_cast<size_t>(previous)].next) = node;
    (next == kNone ? _tail : _nodes[static_cast<size_t>(next)].previous) = node;
    Store(contact, node);
}

// Relinks the recorded nodes in one pass over the world's list. Every recorded contact must still
// be in that list, or its node drops out of the chain while the table still holds it.
void TouchingContacts::Reorder(b2Contact* worldList) {
    if (!_unordered) return;
    _unordered = false;
    int previous = kNone;
    _head = kNone;
    for (b2Contact* c = worldList; c; c = c->GetNext()) {
        const int node = Find(c);
        if (node == kNone) continue;
        _nodes[static_cast<size_t>(node)].previous = previous;
        (previous == kNone ? _head : _nodes[static_cast<size_t>(previous)].next) = node;
        previous = node;
    }
    // The last node may still carry its old link, which would lead back into the chain.
    if (previous != kNone) _nodes[static_cast<size_t>(previous)].next = kNone;
    _tail = previous;
}

void TouchingContacts::End(b2Contact* contact) {
    const int node = Find(contact);
    if (node == kNone) return;
    const Node n = _nodes[static_cast<size_t>(node)];
    (n.previous == kNone ? _head : _nodes[static_cast<size_t>(n.previous)].next) = n.next;
    (n.next == kNone ? _tail : _nodes[static_cast<size_t>(n.next)].previous) = n.previous;
    _freeNodes.push_back(node);
    Erase(contact);
}

// Doubles the table until it is at most half full: a count of 100 takes 64, 128, then 256 slots.
void TouchingContacts::Reserve(size_t count) {
    _nodes.reserve(count);
    _freeNodes.reserve(count);
    while (2 * count > _keys.size()) Grow();
}

// Takes the top bits of the product: 64 slots give a shift of 58 and so an index of 0 to 63. The
// table must not be empty.
size_t TouchingContacts::Home(const b2Contact* contact) const {
    const uint64_t bits = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(contact));
    const int shift = 64 - std::countr_zero(_keys.size());
    return static_cast<size_t>((bits * 0x9e3779b97f4a7c15ull) >> shift);
}

int TouchingContacts::Find(const b2Contact* contact) const {
    if (_keys.empty()) return kNone;
    const size_t mask = _keys.size() - 1;
    // Ends at an empty slot, which exists because Store keeps at least half of them free.
    for (size_t i = Home(contact); _keys[i]; i = (i + 1) & mask)
        if (_keys[i] == contact) return _values[i];
    return kNone;
}

// The contact must not be in the table yet, as duplicates are not looked for. With 64 slots the
// 33rd key makes it grow.
void TouchingContacts::Store(b2Contact* contact, int node) {
    if (2 * (_count + 1) > _keys.size()) Grow();
    const size_t mask = _keys.size() - 1;
    size_t i = Home(contact);
    while (_keys[i]) i = (i + 1) & mask;
    _keys[i] = contact;
    _values[i] = node;
    ++_count;
}

// The contact must be present, or the first loop never ends; End checks this with Find.
void TouchingContacts::Erase(const b2Contact* contact) {
    const size_t mask = _keys.size() - 1;
    size_t hole = Home(contact);
    while (_keys[hole] != contact) hole = (hole + 1) & mask;
    // Backward shift: pull up every later key of the run that may not stay behind the hole.
    for (size_t j = (hole + 1) & mask; _keys[j]; j = (j + 1) & mask) {
        const size_t home = Home(_keys[j]);
        // The second case is a run that wraps: with the hole at 62 and j at 1, a key with home 63
        // stays and one with home 62 moves.
        const bool staysPut = hole <= j ? (hole < home && home <= j) : (hole < home || home <= j);
        if (staysPut) continue;
        _keys[hole] = _keys[j];
        _values[hole] = _values[j];
        hole = j;
    }
    _keys[hole] = nullptr;
    --_count;
}

void TouchingContacts::Grow() {
    std::vector<b2Contact*> keys = std::move(_keys);
    std::vector<int> values = std::move(_values);
    _keys.assign(std::max(kMinSlots, 2 * keys.size()), nullptr);
    _values.assign(_keys.size(), kNone);
    // Store counts each key again as it is put back.
    _count = 0;
    for (size_t i = 0; i < keys.size(); ++i)
        if (keys[i]) Store(keys[i], values[i]);
}

}  // namespace engine
