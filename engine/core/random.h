/// A seedable random generator (same seed, same sequence, on every machine).
#pragma once

#include <cstdint>

namespace engine {

class Random {
  public:
    explicit Random(uint64_t seed = 1) { InitState(seed); }
    void InitState(uint64_t seed);
    /// A float in [min, max], both ends included.
    float Range(float min, float max);
    /// An integer in [min, max), the upper bound excluded; min when max <= min.
    int Range(int min, int max);
    /// A float in [0, 1].
    float value();
    uint64_t NextU64();

  private:
    uint64_t _s[4];
};

}  // namespace engine
