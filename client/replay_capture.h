// `inkfront play --record FILE`: records every level played in the window as a replay that
// `inkfront replay` plays again headless, with the headless tools' recorder. The first level
// goes to FILE, the ones after it to FILE's name with -2, -3, ... before its extension (the bot
// plays level after level; a person may too).
#pragma once

#include <filesystem>
#include <string_view>

#include "headless/replay.h"

namespace engine {
class Engine;
}

namespace inkfront::client {

class ReplayCapture {
  public:
    explicit ReplayCapture(std::filesystem::path file) : _file(std::move(file)) {}
    /// Play has just begun (its frame 0 not run yet): starts recording the level.
    void Begin(engine::Engine& eng);
    /// After every logic frame: follows the level and writes the file when the level ends or
    /// its scene went away (a reload: cut short at its last hash).
    void AfterTick(engine::Engine& eng);
    /// The window closes: a level still being played is written as it stands.
    void Close(engine::Engine& eng);

    /// Where level `level` (1 for the first) is written.
    std::filesystem::path FileOf(int level) const;

  private:
    /// `endedBy` says why a level still in play was written ("" once it ended).
    void Save(std::string_view endedBy);
    std::filesystem::path _file;
    inkfront::headless::ReplayRecorder _recorder;
    int _levels = 0;  // levels begun
};

}  // namespace inkfront::client
