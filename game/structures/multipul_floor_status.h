/// The settings of a multiplying floor.
#pragma once

#include "engine/core/object.h"
#include "game/structures/structure_constants.h"

namespace HC {

/// Sits on the floor's scene object (layer "MultipulFloor", with a trigger collider).
/// Settings: "multipulValue" (how many soldiers a soldier becomes, default 2, at least 1).
class MultipulFloorStatus final : public engine::Component {
    INKFRONT_COMPONENT(MultipulFloorStatus)

    void Configure(engine::Settings& settings) override;

    int multipulValue() const { return _multipulValue; }

  private:
    int _multipulValue = StructureConstants::DefaultMultipulValue;
};

}  // namespace HC
