/// The stage the next level plays, as every front end chooses it (the command line's --stage and
/// --creative, the headless runner, the debug panel): through the stored progress the begin
/// screen reads.
#pragma once

namespace engine {
class Prefs;
}

namespace HC {

/// Stores the progress that makes the next level regular stage `stage` (1 to
/// GameDefine::MaxStageLevel): the stage, the level counter that decides whether the begin
/// screen draws a random stage, and the switch off creative stages.
void SelectStage(engine::Prefs& prefs, int stage);
/// Stores the switch that makes the next level creative stage `creative` (1 to
/// GameDefine::MaxCreativeStageLevel).
void SelectCreativeStage(engine::Prefs& prefs, int creative);

}  // namespace HC
