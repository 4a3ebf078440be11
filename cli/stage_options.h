// --stage and --creative, the same in every command that plays a level: a stage outside 1 to
// GameDefine::MaxStageLevel or a creative stage outside 1 to GameDefine::MaxCreativeStageLevel,
// or both given, is refused in one line (exit 2, as every refused command line).
#pragma once

#include <CLI/CLI.hpp>
#include <string>

#include "game/definitions/game_define.h"

namespace inkfront::cli {

struct StageOptions {
    CLI::Option* stage;
    CLI::Option* creative;
};

inline StageOptions AddStageOptions(CLI::App* cmd, int& stage, int& creative,
                                    const std::string& stageHelp) {
    CLI::Option* stageOption = cmd->add_option("--stage", stage, stageHelp)
                                   ->check(CLI::Range(1, HC::GameDefine::MaxStageLevel));
    CLI::Option* creativeOption =
        cmd->add_option("--creative", creative, "Creative stage (instead of --stage)")
            ->check(CLI::Range(1, HC::GameDefine::MaxCreativeStageLevel))
            ->excludes(stageOption);
    return {stageOption, creativeOption};
}

}  // namespace inkfront::cli
