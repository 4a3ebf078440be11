/// One-shot timers as streams: Observable::Timer(seconds).Subscribe(fn).AddTo(this).
#pragma once

#include <functional>

#include "engine/reactive/subscription.h"

namespace engine {

class Engine;

/// A one-shot timer not yet started; Subscribe starts it on the current engine.
class TimerObservable {
  public:
    /// `seconds` of scaled game time (none passes at time scale 0), or of real time when
    /// `ignoreTimeScale`.
    TimerObservable(float seconds, bool ignoreTimeScale)
        : _seconds(seconds), _ignoreTimeScale(ignoreTimeScale) {}

    /// Starts the timer on the current engine; `onFire` runs once, in the frame's timer slot of
    /// the first frame whose time reaches the due time. Ending the subscription before then
    /// cancels it. The subscription may outlive the engine.
    Subscription Subscribe(std::function<void()> onFire) const;
    /// Starts the timer on `engine`.
    Subscription Subscribe(Engine& engine, std::function<void()> onFire) const;

  private:
    float _seconds;
    bool _ignoreTimeScale;
};

namespace Observable {
/// A timer that fires once after `seconds` of scaled time.
inline TimerObservable Timer(float seconds) {
    return TimerObservable(seconds, false);
}
/// A timer that fires once after `seconds` of real (unscaled) time.
inline TimerObservable TimerIgnoreTimeScale(float seconds) {
    return TimerObservable(seconds, true);
}
}  // namespace Observable

}  // namespace engine
