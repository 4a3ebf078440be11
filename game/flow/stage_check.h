// The stage rules: what stage set-up and the battle rely on in a regular or creative stage
// template and in the unit templates. `inkfront validate` checks every stage with them, and the
// begin screen checks the stage it is about to build, so that the game refuses what validate
// refuses, with the same line.
#pragma once

#include <string>
#include <vector>

namespace engine {
class Resources;
}

namespace HC {

/// The problems of the stage template at `resourcePath`, one line each, "file: /json/path: what
/// is wrong"; empty when stage set-up and the battle can use it.
std::vector<std::string> CheckStage(engine::Resources& resources, const std::string& resourcePath);

/// Checks Stage_1 … Stage_{MaxStageLevel}, every CreativeStage_N present (CreativeStage_1 at
/// least) and every unit template under Prefabs/Units, reading them from the asset root. One
/// line per problem, "file: /json/path: what is wrong"; empty when all is well.
std::vector<std::string> CheckStages();

}  // namespace HC
