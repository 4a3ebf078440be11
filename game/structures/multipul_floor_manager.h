/// Holds the multiplying floors and finds one by its scene object.
#pragma once

#include <memory>
#include <vector>

namespace engine {
class SceneObject;
}

namespace HC {

class MultipulFloor;

/// One per level, held by the model holder; owns its floors.
class MultipulFloorManager {
  public:
    MultipulFloorManager();
    ~MultipulFloorManager();
    MultipulFloorManager(const MultipulFloorManager&) = delete;
    MultipulFloorManager& operator=(const MultipulFloorManager&) = delete;

    /// Appends and takes ownership; returns the floor.
    MultipulFloor* AddMultipulFloor(std::unique_ptr<MultipulFloor> multipulFloor);
    /// The floor whose view is `multipulFloorObj`; throws engine::GameError when none is.
    MultipulFloor* GetMultipulFloor(const engine::SceneObject* multipulFloorObj) const;

    const std::vector<MultipulFloor*>& multipulFloorList() const { return _multipulFloorList; }

  private:
    std::vector<std::unique_ptr<MultipulFloor>> _multipulFloors;
    std::vector<MultipulFloor*> _multipulFloorList;
};

}  // namespace HC
