/// The touch poller: turns the engine's primary pointer into began, moved and ended reports.
#pragma once

#include "engine/input/input_system.h"
#include "engine/math/math.h"
#include "game/definitions/game_enums.h"

namespace HC {

class ITouchEvents;

/// A plain model made at stage set-up and polled once per play frame, before anything else of
/// that frame; nobody polls it outside the play loop, so no touch reaches the begin and result
/// screens. Main thread only.
class TouchManager {
  public:
    /// The receiver (non-owning); it must outlive the polls.
    void Bind(ITouchEvents* touchEvents) { _touchEvents = touchEvents; }

    /// One poll: began, then moved (the press frame included), then ended, as the pointer did
    /// this frame. Reports nothing while no receiver is bound.
    void UpdateFromController();

    /// A pointer was down or held in the last poll.
    bool isTouch() const { return _isTouch; }
    /// Movement of the pointer since the previous held frame, screen pixels.
    engine::Vector2 deltaPosition() const { return _deltaPosition; }
    engine::TouchPhase touchPhase() const { return _touchPhase; }

  private:
    ITouchEvents* _touchEvents = nullptr;
    bool _isTouch = false;
    engine::Vector2 _deltaPosition{};
    engine::Vector3 _startPosition{};
    ScrenSwipeState _swipeState = ScrenSwipeState::None;
    engine::TouchPhase _touchPhase = engine::TouchPhase::Began;
};

}  // namespace HC
