/// The scene side of a fire: shows, hides and sizes its scene object.
#pragma once

#include "engine/core/object.h"
#include "game/soldiers/actor_interfaces.h"
#include "game/structures/burning_events.h"

namespace HC {

class Burning;
class BurningStatus;

/// Sits on the root of the fire template beside its BurningStatus.
class BurningView final : public engine::Component, public IBurningViewEvents {
    INKFRONT_COMPONENT(BurningView)

    /// Binds the view to its fire (once, at stage set-up) and hides it. Throws
    /// engine::GameError without a status.
    void Init(Burning* burning);
    /// Showing puts the fire at (x, y) of the point, unrotated (the rotation is not used); then
    /// the object is activated or deactivated by the flag.
    void OnDisplayActor(bool isDisplay, float rotatinZ, engine::Vector3 diplayPosition) override;
    /// The local scale becomes (s, s, s).
    void ChangeScale(float scaleSize) override;

    Burning* burning() const { return _burning; }

  private:
    Burning* _burning = nullptr;
};

}  // namespace HC
