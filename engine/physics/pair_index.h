// A small open-addressing map from a collider pair key to an index, emptied in O(1) between
// fixed steps so that collecting contacts allocates nothing once it has grown (internal to
// engine/physics).
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {

class PairIndex {
  public:
    /// Empties the map and makes room for `expected` keys.
    void Reset(size_t expected) {
        size_t capacity = kMinCapacity;
        while (capacity < expected * 2) capacity <<= 1;
        if (capacity > _keys.size()) {
            _keys.assign(capacity, 0);
            _values.assign(capacity, 0);
            _stamps.assign(capacity, 0);
            _stamp = 0;
        }
        if (++_stamp == 0) {
            std::fill(_stamps.begin(), _stamps.end(), 0u);
            _stamp = 1;
        }
        _mask = _keys.size() - 1;
    }

    /// The index stored under `key`; when there is none, stores `value` and returns it, with
    /// `inserted` set. At most the `expected` keys of the last Reset may be stored.
    int FindOrInsert(uint64_t key, int value, bool& inserted) {
        size_t i = Mix(key) & _mask;
        while (_stamps[i] == _stamp) {
            if (_keys[i] == key) {
                inserted = false;
                return _values[i];
            }
            i = (i + 1) & _mask;
        }
        _stamps[i] = _stamp;
        _keys[i] = key;
        _values[i] = value;
        inserted = true;
        return value;
    }

  private:
    static constexpr size_t kMinCapacity = 64;
    static uint64_t Mix(uint64_t x) {
        x ^= x >> 30;
        x *= 0xbf58476d1ce4e5b9ull;
        x ^= x >> 27;
        x *= 0x94d049bb133111ebull;
        return x ^ (x >> 31);
    }

    std::vector<uint64_t> _keys;
    std::vector<int> _values;
    std::vector<uint32_t> _stamps;
    uint32_t _stamp = 0;
    size_t _mask = 0;
};

}  // namespace engine
