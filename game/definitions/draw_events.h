/// Reports of the drawn line and the drawable region to the battle (received by the play
/// controller).
#pragma once

#include "engine/math/math.h"
#include "game/definitions/game_enums.h"

namespace HC {

class IDrawEvents {
  public:
    virtual ~IDrawEvents() = default;
    /// The line has grown by one placement step; `drawPosition` is the placement point.
    virtual void DrawLine(engine::Vector3 drawPosition) = 0;
    /// A cut changed the drawable region: `position` is the battlefield point of the cut and
    /// `touchPosition` the finger's screen position; a cut by an enemy unit passes zero for
    /// both. The receiver may change the play state while the region is still inside its cut.
    virtual void CutRegion(ArmyType armyType, engine::Vector3 position,
                           engine::Vector3 touchPosition) = 0;
};

}  // namespace HC
