#include "engine/reactive/timer.h"

#include <memory>

#include "engine/core/engine.h"

namespace engine {

namespace {

/// Expires with its engine, so that a timer subscription ended after the engine is gone does
/// not reach into it.
class TimerLifetime : public FrameSystem {
  public:
    explicit TimerLifetime(Engine&) {}
    std::weak_ptr<int> token() const { return _token; }

  private:
    std::shared_ptr<int> _token = std::make_shared<int>(0);
};

struct TimerState {
    bool ended = false;
};

}  // namespace

Subscription TimerObservable::Subscribe(std::function<void()> onFire) const {
    return Subscribe(Engine::Current(), std::move(onFire));
}

Subscription TimerObservable::Subscribe(Engine& engine, std::function<void()> onFire) const {
    auto state = std::make_shared<TimerState>();
    std::weak_ptr<int> alive = engine.GetSystem<TimerLifetime>().token();
    int id = engine.ScheduleTimer(
        _seconds,
        [state, fire = std::move(onFire)] {
            // Another callback of the same slot may have ended this subscription already.
            if (state->ended) return;
            state->ended = true;
            fire();
        },
        nullptr, !_ignoreTimeScale);
    Engine* eng = &engine;
    return Subscription([state, alive, eng, id] {
        if (state->ended) return;
        state->ended = true;
        if (alive.lock()) eng->CancelTimer(id);
    });
}

}  // namespace engine
