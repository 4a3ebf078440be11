/// Reports of the touch poller to the battle (received by the play controller).
#pragma once

#include "engine/math/math.h"
#include "game/definitions/game_enums.h"

namespace HC {

/// Positions are screen pixels (depth 0). Calls are made on the main thread during the poll.
class ITouchEvents {
  public:
    virtual ~ITouchEvents() = default;
    virtual void TouchBegan(engine::Vector3 touchPosition) = 0;
    virtual void TouchMoved(engine::Vector3 touchPosition, engine::Vector2 deltaPosition,
                            ScrenSwipeState swipeStatem) = 0;
    virtual void TouchEnded(engine::Vector3 touchPosition) = 0;
};

}  // namespace HC
