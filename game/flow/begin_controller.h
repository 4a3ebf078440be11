/// The controller of the global state Begin: builds the whole level (stage set-up) and shows
/// the begin screen until the player presses play.
#pragma once

#include "game/definitions/game_define.h"
#include "game/definitions/game_enums.h"
#include "game/flow/begin_state_events.h"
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
    void SetUpActors(StageView* stageView);
    void GenerateUnit(UnitView* unitView, UnitBase* unit, ArmyType army, bool isBattleField);

    bool isInitialize = false;
};

}  // namespace HC
