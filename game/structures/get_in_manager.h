/// Holds the river crossings, updates them each frame and finds the crossing for a soldier or a
/// boarding place.
#pragma once

#include <memory>
#include <vector>

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace HC {

class GetIn;

/// One per level, held by the model holder; owns its crossings (bridges first, then rafts).
class GetInManager {
  public:
    GetInManager();
    ~GetInManager();
    GetInManager(const GetInManager&) = delete;
    GetInManager& operator=(const GetInManager&) = delete;

    /// Appends and takes ownership; returns the crossing.
    GetIn* AddGetIn(std::unique_ptr<GetIn> getIn);
    /// The crossing whose own object is `getInObject` (a boarding place a soldier's ray met);
    /// throws engine::GameError when none is.
    GetIn* GetInObject(const engine::SceneObject* getInObject) const;
    /// The crossing to send a soldier to: the nearest one within 10 that takes soldiers, the
    /// earlier on a tie, the first of the list when every taking one lies farther; null when
    /// none takes soldiers.
    GetIn* GetInObject(const engine::Transform* soliderTransform) const;
    /// Every crossing, in list order.
    void UpdateFromController();

    const std::vector<GetIn*>& getInList() const { return _getInList; }

  private:
    std::vector<std::unique_ptr<GetIn>> _getIns;
    std::vector<GetIn*> _getInList;
};

}  // namespace HC
