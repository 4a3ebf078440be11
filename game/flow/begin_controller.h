/// The controller of the global state Begin: builds the whole level (stage set-up) and shows
/// the begin screen until the player presses play.
#pragma once

#include "game/definitions/begin_state_events.h"
#include "game/definitions/game_define.h"
#include "game/definitions/game_enums.h"
#include "game/frame/base_controller.h"

namespace HC {

/// The controller's own phase (its local state).
HC_ENUM(BeginControllerState, Init, End);

class UnitView;
class UnitBase;
class StageView;

class BeginController final : public BaseController<BeginControllerState>,
                              public IBeginStateEvents {
    INKFRONT_COMPONENT(BeginController)
  public:
    /// The set-up; runs once per scene load, inside Main's start-up.
    void OnStateEnter() override;
    void OnStateExit() override;
    void OnBeginToPlayTransition() override;

    /// Level number and template path for the stored progress (or the creative switch).
    struct StageChoice {
        int stageLevel;
        std::string path;
    };
    static StageChoice ChooseStage();

  private:
    /// Binds the stage's pieces and fills every pool: the steps below, in their order.
    void SetUpActors(StageView* stageView);
    /// Castles, tents, multiplying floors, bridges and rafts of the stage.
    void SetUpStructures(StageView* stageView);
    /// The units standing on the field from the start, own then enemy.
    void SetUpPlacedUnits(StageView* stageView);
    /// The soldiers guarding each castle.
    void SetUpCastleDefenders(StageView* stageView);
    /// Own soldiers of each kind, pooled enemy soldiers and pooled enemy units.
    void FillSoliderPools();
    /// Pooled enemy cannons, then the own cannons placed in the pool.
    void FillCanonPools();
    /// The pooled fires, as many as the tuning allows.
    void FillBurningPool();
    void GenerateUnit(UnitView* unitView, UnitBase* unit, ArmyType army, bool isBattleField);

    bool isInitialize = false;
};

}  // namespace HC
