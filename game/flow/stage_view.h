/// The root component of every stage template: collects the stage's views for stage set-up.
#pragma once

#include <vector>

#include "engine/core/object.h"

namespace HC {

class UnitView;
class SoliderView;
class CastleView;
class GroundView;
class BridgeView;
class RaftView;
class TentView;
class RegionGenerator;
class MultipulFloorView;

class StageView : public engine::Component {
    INKFRONT_COMPONENT(StageView)
  public:
    void Configure(engine::Settings& settings) override;
    /// Collects every array from the stage's children (hierarchy order, inactive ones too).
    void Init();

    std::vector<UnitView*> ownUnitViews;
    std::vector<UnitView*> enemyUnitViews;
    std::vector<SoliderView*> ownCastleDefenderSoliderView;
    std::vector<SoliderView*> enemyCastleDefenderSoliderView;
    std::vector<CastleView*> castleViews;
    std::vector<GroundView*> groundViews;
    std::vector<BridgeView*> bridgeViews;
    std::vector<RaftView*> raftViews;
    std::vector<TentView*> tentViews;
    std::vector<RegionGenerator*> regionGenerators;
    std::vector<MultipulFloorView*> multipulFloorViews;

  private:
    engine::Transform* _ownUnitTransform = nullptr;
    engine::Transform* _enemyUnitTransform = nullptr;
    engine::Transform* _ownCastleDefenderTransform = nullptr;
    engine::Transform* _enemyCastleDefenderTransform = nullptr;
};

}  // namespace HC
