/// The scene side of a multiplying floor.
#pragma once

#include "engine/core/object.h"

namespace HC {

class MultipulFloor;

/// Sits on the floor's scene object beside its MultipulFloorStatus.
class MultipulFloorView final : public engine::Component {
    INKFRONT_COMPONENT(MultipulFloorView)

    /// Gives the floor this object's transform and the value of its status (once, at stage
    /// set-up). Throws engine::GameError without a status.
    void Init(MultipulFloor* multipulFloor);
    /// Nothing per frame.
    void UpdateFromController() {}
};

}  // namespace HC
