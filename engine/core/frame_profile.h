/// FrameProfile: where a frame's time goes, in a few named phases, for the benchmarks.
///
/// Code marks a phase with a Scope; time is charged to the innermost open phase only, so a
/// phase's figure excludes the phases opened inside it (the engine's Update loop excludes
/// the contact passes that run inside a component's Update). Off by default: a Scope then
/// costs one test of a flag. On, a Scope reads the clock once when it opens and once when it
/// closes, and allocates nothing.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace engine {

class FrameProfile {
  public:
    enum class Phase : uint8_t {
        Engine,     // the component loops (FixedUpdate, Start, Update, LateUpdate)
        Physics,    // the physics world's fixed step around Box2D, its callbacks included
        Box2D,      // b2World::Step
        Animation,  // the animators' advance and their events
        Contacts,   // the battle's contact passes
        Probes,     // the soldiers' region-ahead tests
        Count
    };
    static constexpr size_t kPhaseCount = static_cast<size_t>(Phase::Count);

    /// Nanoseconds of a monotonic clock; replaceable for tests.
    using Clock = int64_t (*)();
    static int64_t SteadyNanoseconds();

    explicit FrameProfile(Clock clock = &SteadyNanoseconds) : _clock(clock) {}

    bool enabled() const { return _enabled; }
    /// Turning it on or off outside every Scope keeps the figures whole.
    void enabled(bool on) { _enabled = on; }
    /// Clock time charged to `phase` since the last Reset.
    int64_t nanoseconds(Phase phase) const { return _spent[static_cast<size_t>(phase)]; }
    void Reset() { _spent = {}; }

    class Scope {
      public:
        Scope(FrameProfile& profile, Phase phase)
            : _profile(profile.enabled() ? &profile : nullptr) {
            if (_profile) _previous = _profile->Enter(phase);
        }
        ~Scope() {
            if (_profile) _profile->Leave(_previous);
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

      private:
        FrameProfile* _profile;
        Phase _previous = Phase::Count;
    };

  private:
    /// Charges the time so far to the open phase and opens `phase`; returns the one it hid.
    Phase Enter(Phase phase);
    void Leave(Phase previous);
    void Charge(int64_t now);

    Clock _clock;
    bool _enabled = false;
    Phase _open = Phase::Count;  // Count: none open
    int64_t _mark = 0;
    std::array<int64_t, kPhaseCount> _spent{};
};

}  // namespace engine
