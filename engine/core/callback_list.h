/// The components that get one kind of frame callback, sorted by a sequence number, so that a
/// walk visits them in that order while the callbacks it makes add and remove members: a
/// member added behind the walk waits for the next one, a member added ahead is visited.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {

class Component;

class CallbackList {
  public:
    void Insert(Component* c, uint64_t key) {
        auto at = std::lower_bound(_items.begin(), _items.end(), key, KeyLess);
        if (at != _items.end() && at->key == key) return;
        _items.insert(at, {key, c});
        ++_changes;
    }
    void Remove(uint64_t key) {
        auto at = std::lower_bound(_items.begin(), _items.end(), key, KeyLess);
        if (at == _items.end() || at->key != key) return;
        _items.erase(at);
        ++_changes;
    }
    void Clear() {
        _items.clear();
        ++_changes;
    }
    size_t size() const { return _items.size(); }

    /// Calls `f` on every member in key order, members added or removed by `f` included.
    template <class F>
    void ForEach(F&& f) {
        for (size_t i = 0; i < _items.size();) {
            const Item item = _items[i];
            const uint64_t changes = _changes;
            f(item.component);
            if (_changes == changes)
                ++i;
            else
                i = static_cast<size_t>(
                    std::upper_bound(_items.begin(), _items.end(), item.key,
                                     [](uint64_t k, const Item& it) { return k < it.key; }) -
                    _items.begin());
        }
    }

  private:
    struct Item {
        uint64_t key;
        Component* component;
    };
    static bool KeyLess(const Item& item, uint64_t key) { return item.key < key; }

    std::vector<Item> _items;
    uint64_t _changes = 0;
};

}  // namespace engine
