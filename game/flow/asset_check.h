// The one rule for what the game accepts: every asset loaded through the engine's own builder
// (every data file parsed, every template instantiated, every scene built, every animation
// controller read), every play screen holding its five generate buttons and its gauge and every
// stage checked by the stage rules. `inkfront validate` prints what it finds; the program's other
// commands refuse to start on the same lines.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace HC {

struct AssetCheck {
    /// One line per problem, "file: /json/path: what is wrong"; empty when all is well.
    std::vector<std::string> problems;
    int templates = 0;
    int scenes = 0;
};

/// Checks the assets under engine::AssetRoot(), which must be a folder. `checked` hears the
/// resource path of each template once it is checked. Runs no component callbacks.
AssetCheck CheckAssets(const std::function<void(const std::string&)>& checked = {});

}  // namespace HC
