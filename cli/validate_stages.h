// The stage checks of `inkfront validate`: what stage set-up and the battle rely on in every
// regular and creative stage template, and in the unit templates.
#pragma once

#include <string>
#include <vector>

namespace inkfront::cli {

/// Checks Stage_1 … Stage_{MaxStageLevel}, every CreativeStage_N present (CreativeStage_1 at
/// least) and every unit template under Prefabs/Units, reading them from the asset root. One
/// line per problem, "file: /json/path: what is wrong"; empty when all is well.
std::vector<std::string> CheckStages();

}  // namespace inkfront::cli
