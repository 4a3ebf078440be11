/// Rate-limited vibration for the battle: at most one vibration per haptic interval.
#pragma once

namespace HC {

/// One per level, owned by the play controller. Main thread only.
class Haptic {
  public:
    /// Frames between two vibrations: 0.2 s at 60 frames a second, rounded half away from zero.
    static constexpr int HapticIntervalFrame = 12;

    /// `isVibration`: the player's vibration setting at level start.
    explicit Haptic(bool isVibration) : _isVibration(isVibration) {}

    /// Asks for one light vibration; dropped (not queued) while the interval runs.
    void BeginHaptic();
    /// Counts the interval down; called once per play frame, right after the touch poll.
    void UpdateFromController();

    bool canHaptic() const { return _canHaptic; }
    int restHapticIntervalFrame() const { return _restHapticIntervalFrame; }

  private:
    bool _isVibration;
    bool _canHaptic = false;
    int _hapticIntervalFrame = HapticIntervalFrame;
    int _restHapticIntervalFrame = 0;
};

}  // namespace HC
