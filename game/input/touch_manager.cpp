/*
 * Polls the primary mouse button and turns its down, held and up states into began, moved and
 * ended calls on the bound receiver. The three checks run in that order and share the stored
 * position, so each held poll measures movement from the one before.
 */
#include "game/input/touch_manager.h"

#include "game/definitions/touch_events.h"

namespace HC {

void TouchManager::UpdateFromController() {
    _isTouch = false;
    if (engine::Input::GetMouseButtonDown(0)) {
        const engine::Vector3 position = engine::Input::mousePosition();
        _startPosition = position;
        _swipeState = ScrenSwipeState::None;
        _touchPhase = engine::TouchPhase::Began;
        if (_touchEvents) _touchEvents->TouchBegan(position);
        _isTouch = true;
    }
    if (engine::Input::GetMouseButton(0)) {
        const engine::Vector3 position = engine::Input::mousePosition();
        _deltaPosition = {position.x - _startPosition.x, position.y - _startPosition.y};
        _startPosition = position;
        // Only x decides the direction: moving from x 120 to 110 gives -10 and Left, while zero
        // counts as Right.
        _swipeState = _deltaPosition.x < 0 ? ScrenSwipeState::Left : ScrenSwipeState::Right;
        _touchPhase = engine::TouchPhase::Moved;
        if (_touchEvents) _touchEvents->TouchMoved(position, _deltaPosition, _swipeState);
        _isTouch = true;
    }
    if (engine::Input::GetMouseButtonUp(0)) {
        _swipeState = ScrenSwipeState::None;
        _touchPhase = engine::TouchPhase::Ended;
        if (_touchEvents) _touchEvents->TouchEnded(engine::Input::mousePosition());
        _isTouch = false;
    }
}

}  // namespace HC
