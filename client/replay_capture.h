// `inkfront play --record FILE`: records the first level played in the window as a replay that
// `inkfront replay` plays again headless, with the headless tools' recorder.
#pragma once

#include <filesystem>

#include "headless/replay.h"

namespace engine {
class Engine;
}

namespace inkfront::client {

class ReplayCapture {
  public:
    explicit ReplayCapture(std::filesystem::path file) : _file(std::move(file)) {}
    /// Play has just begun (its frame 0 not run yet): starts recording, for the first level
    /// only.
    void Begin(engine::Engine& eng);
    /// After every logic frame: follows the level and writes the file when the level ends.
    void AfterTick(engine::Engine& eng);
    /// The window closes: a level still being played is written as it stands.
    void Close(engine::Engine& eng);

  private:
    void Save();
    std::filesystem::path _file;
    inkfront::headless::ReplayRecorder _recorder;
    bool _saved = false;
};

}  // namespace inkfront::client
