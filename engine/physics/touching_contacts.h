// The touching contacts of one Box2D world, in the order of the world's own contact list, kept
// up to date from the contact listener's begin and end calls (internal to engine/physics).
//
// A step's touching pairs are few beside the contacts whose boxes merely overlap (a tenth of
// them in a crowded battle); walking these alone meets the same contacts in the same order as
// walking the world's list and skipping the rest.
//
// Box2D puts a new contact at the head of its list and never reorders it, and it sets or clears
// a contact's touching flag together with the begin or end call (a contact destroyed while
// touching ends first). So while Begin runs, every other contact in the list is touching
// exactly when it is held here: the first touching one after the new contact is the one to
// put it before. Where many contacts that only overlap lie between (a crowd stacked on one
// spot, all of whose pairs begin in one step), that walk would make a step quadratic: Begin
// walks a bounded stretch, and when it finds no touching contact there it links the new one
// anywhere and leaves Reorder, after the step, to put the whole list back in one walk of the
// world's list.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class b2Contact;

namespace engine {

class TouchingContacts {
  public:
    /// `contact` began touching; called from inside Box2D's step with the world's list intact.
    void Begin(b2Contact* contact);
    /// `contact` stopped touching or is being destroyed while touching.
    void End(b2Contact* contact);
    /// After a step, with the world's contact list `worldList` (its head): restores the list
    /// order when a Begin of the step could not find its place within its bounded walk. Linear
    /// in the world's contacts, and nothing at all in a step whose contacts all found theirs.
    void Reorder(b2Contact* worldList);
    /// Makes room for `count` touching contacts at once, so that a step that touches in more
    /// pairs than any before takes no memory while Box2D runs.
    void Reserve(size_t count);

    /// Calls f(contact) for each held contact, in the world's list order. `f` must not make or
    /// end contacts.
    template <class F>
    void ForEach(F&& f) const {
        for (int i = _head; i != kNone; i = _nodes[static_cast<size_t>(i)].next)
            f(_nodes[static_cast<size_t>(i)].contact);
    }
    size_t size() const { return _count; }

  private:
    static constexpr int kNone = -1;
    /// Contacts Begin looks at for the next touching one before it leaves the order to Reorder.
    static constexpr int kMaxWalk = 64;
    struct Node {
        b2Contact* contact;
        int previous;
        int next;
    };

    int Find(const b2Contact* contact) const;
    void Store(b2Contact* contact, int node);
    void Erase(const b2Contact* contact);
    void Grow();
    size_t Home(const b2Contact* contact) const;

    std::vector<Node> _nodes;
    std::vector<int> _freeNodes;
    int _head = kNone;
    int _tail = kNone;
    // Contact to node: open addressing, linear probing, a power of two at most half full.
    std::vector<b2Contact*> _keys;
    std::vector<int> _values;
    size_t _count = 0;
    /// Some contact is linked out of the world's order until the next Reorder.
    bool _unordered = false;
};

}  // namespace engine
