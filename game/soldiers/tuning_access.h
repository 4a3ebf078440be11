/// The level's tuning, as the soldiers read it.
#pragma once

namespace HC {

class TuningOptionManager;

/// The scene's TuningOptionManager; throws GameError when the scene has none (a soldier cannot
/// be set up without its hit points and limits).
const TuningOptionManager& RequireTuning();

}  // namespace HC
