/*
 * Expands one 64-bit seed into four words of state; every draw advances that shared state, so the
 * order of calls decides the values.
 */
#include "engine/core/random.h"

namespace engine {

// Advances `x` through the reference, so successive calls give different words.
static uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

void Random::InitState(uint64_t seed) {
    uint64_t x = seed;
    for (auto& s : _s) s = SplitMix(x);
}

static uint64_t Rotl(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

uint64_t Random::NextU64() {
    // xoshiro256**
    uint64_t result = Rotl(_s[1] * 5, 7) * 9;
    uint64_t t = _s[1] << 17;
    _s[2] ^= _s[0];
    _s[3] ^= _s[1];
    _s[1] ^= _s[2];
    _s[0] ^= _s[3];
    _s[2] ^= t;
    _s[3] = Rotl(_s[3], 45);
    return result;
}

float Random::value() {
    // 24 random bits over 2^24 - 1 steps: both 0 and 1 reachable.
    uint32_t bits = static_cast<uint32_t>(NextU64() >> 40);
    // The largest value, 16777215, gives exactly 1.
    return static_cast<float>(bits) / 16777215.0f;
}

float Random::Range(float min, float max) {
    return min + (max - min) * value();
}

int Random::Range(int min, int max) {
    // Returns without a draw, leaving the sequence where it was.
    if (max <= min) return min;
    // Widened first: -2000000000 to 2000000000 spans 4000000000, too much for int.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    return static_cast<int>(min + static_cast<int64_t>(NextU64() % span));
}

}  // namespace engine
