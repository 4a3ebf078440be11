/// A multiplying floor: a soldier that walks onto it becomes `multiplyValue` soldiers (the play
/// loop adds the others).
#pragma once

namespace engine {
class Transform;
}

namespace HC {

class MultipulFloorStatus;

/// Plain model, owned by the MultipulFloorManager from stage set-up until the scene goes.
class MultipulFloor {
  public:
    MultipulFloor() = default;
    MultipulFloor(const MultipulFloor&) = delete;
    MultipulFloor& operator=(const MultipulFloor&) = delete;

    /// Keeps the transform and copies the status's value.
    void Init(engine::Transform* viewTransform, const MultipulFloorStatus& multipulFloorStatus);

    /// Its scene object identifies the floor.
    engine::Transform* viewTransform() const { return _viewTransform; }
    /// How many soldiers a soldier becomes.
    int multiplyValue() const { return _multiplyValue; }

  private:
    engine::Transform* _viewTransform = nullptr;
    int _multiplyValue = 0;
};

}  // namespace HC
