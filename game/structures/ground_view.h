/// The scene side of a ground object: the surface the touch ray must meet for drawing.
#pragma once

#include "engine/core/object.h"

namespace HC {

class Ground;

/// Sits on a ground object (layer "Ground", tagged "Own" or "Enemy", with a collider) beside an
/// optional ground-kind status. The battle does not bind it: the stage's halves keep the army
/// tags that touch input relies on.
class GroundView final : public engine::Component {
    INKFRONT_COMPONENT(GroundView)

    /// Puts the object on the Ground layer, retags it with its kind's tag (when it has a kind)
    /// and gives the ground that kind.
    void Init(Ground* ground);
};

}  // namespace HC
