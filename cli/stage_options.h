// --stage and --creative, the same in every command that plays a level: a stage outside 1 to
// GameDefine::MaxStageLevel or a creative stage outside 1 to GameDefine::MaxCreativeStageLevel
// is refused in one line (exit 2, as every refused command line).
#pragma once

#include <CLI/CLI.hpp>
#include <string>

#include "game/definitions/game_define.h"

namespace inkfront::cli {

inline void AddStageOptions(CLI::App* cmd, int& stage, int& creative,
                            const std::string& stageHelp) {
    cmd->add_option("--stage", stage, stageHelp)
        ->check(CLI::Range(1, HC::GameDefine::MaxStageLevel));
    cmd->add_option("--creative", creative, "Creative stage (instead of --stage)")
        ->check(CLI::Range(1, HC::GameDefine::MaxCreativeStageLevel));
}

}  // namespace inkfront::cli
