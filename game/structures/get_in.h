/// A river crossing (bridge or raft): where soldiers are sent when they reach an entrance.
#pragma once

namespace engine {
class Transform;
}

namespace HC {

/// Abstract plain model, owned by the GetInManager from stage set-up until the scene goes.
class GetIn {
  public:
    virtual ~GetIn() = default;
    GetIn(const GetIn&) = delete;
    GetIn& operator=(const GetIn&) = delete;

    /// The crossing's own scene object (the parent of its centre): tagged "Bridge" or "Raft"
    /// and the boarding place that soldiers' ground rays meet.
    engine::Transform* getInTransform() const { return _getInTransform; }
    /// The point distances to soldiers are measured from.
    engine::Transform* centerTransform() const { return _centerTransform; }
    /// The crossing takes soldiers now.
    virtual bool canGetIn() const = 0;
    virtual void canGetIn(bool value) = 0;
    /// Once per frame.
    virtual void UpdateFromController() {}

  protected:
    GetIn() = default;
    /// Keeps the centre and takes its parent as the crossing's own transform.
    void SetCenterTransform(engine::Transform* centerTransform);

  private:
    engine::Transform* _getInTransform = nullptr;
    engine::Transform* _centerTransform = nullptr;
};

}  // namespace HC
