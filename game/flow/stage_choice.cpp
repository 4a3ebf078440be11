/*
 * Writes a stage choice into the preferences as given; the caller keeps the number in range.
 */
#include "game/flow/stage_choice.h"

#include "engine/core/prefs.h"
#include "game/definitions/game_define.h"

namespace HC {

void SelectStage(engine::Prefs& prefs, int stage) {
    prefs.SetInt(GameDefine::PrefsKey::SelectCreativeStage, 0);
    prefs.SetInt(GameDefine::PrefsKey::StageKey, stage);
    prefs.SetInt(GameDefine::PrefsKey::ClearStageLevel, stage);
}

// Leaves the stored regular stage and level counter as they were.
void SelectCreativeStage(engine::Prefs& prefs, int creative) {
    prefs.SetInt(GameDefine::PrefsKey::SelectCreativeStage, 1);
    prefs.SetInt(GameDefine::PrefsKey::CreativeStageKey, creative);
}

}  // namespace HC
