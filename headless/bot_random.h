/// The bot's own random numbers (splitmix64), seeded per run: its choices never draw from the
/// game's generator, and the same seed gives the same bot on every machine.
#pragma once

#include <cstdint>

namespace inkfront::headless {

class BotRandom {
  public:
    explicit BotRandom(uint64_t seed) : _state(seed ^ kSalt) {}
    uint64_t Next() {
        uint64_t z = (_state += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    /// Uniform in [0, 1).
    double Unit() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }
    /// Uniform in [-half, half).
    float Spread(float half) { return static_cast<float>((Unit() * 2 - 1) * half); }

  private:
    /// Keeps the bot's sequence apart from any other generator seeded with the run's seed.
    static constexpr uint64_t kSalt = 0x626f742d68616e64ull;
    uint64_t _state;
};

}  // namespace inkfront::headless
