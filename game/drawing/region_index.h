/// The enabled drawable regions of an engine, for the soldiers' region-ahead test: whether a
/// ray from a point toward the camera meets a region, answered from the regions' node grids.
#pragma once

#include <vector>

#include "engine/core/engine.h"
#include "engine/math/math.h"

namespace HC {

class RegionGenerator;

class RegionIndex : public engine::FrameSystem {
  public:
    explicit RegionIndex(engine::Engine&) {}

    void Add(RegionGenerator* region) { _regions.push_back(region); }
    void Remove(RegionGenerator* region) { std::erase(_regions, region); }

    /// True when a ray from `origin` toward the camera meets the collider of a region on
    /// layer `layer`: what the physics world's ray intersection tells, without its queries.
    bool AnyMeetsRayToCamera(engine::Vector3 origin, int layer) const;

  private:
    std::vector<RegionGenerator*> _regions;
};

}  // namespace HC
