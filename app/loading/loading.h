/// The loading scene's component: waits for the service object and, when the device has
/// network access, for the first remote-configuration fetch, then loads the battle scene. The
/// wait for the fetch is counted in frames, never in wall time: a window paced at 60 frames a
/// second waits as long as the fetch's own time limit, and a run that is not paced (a scripted
/// window run, the headless runner) ends the wait after the same frames whatever the server does.
#pragma once

#include <string>

#include "engine/core/coroutine.h"
#include "engine/core/object.h"

namespace HyperCasualTemplate {

class Loading final : public engine::Component {
    INKFRONT_COMPONENT(Loading)
  public:
    /// The most frames the fetch is waited for: ten seconds of frames, the fetch's time limit.
    static constexpr int kMaxFetchWaitFrames = 10 * 60;

    void Configure(engine::Settings& settings) override;
    const std::string& nextSceneName() const { return _nextSceneName; }

  protected:
    void Start() override;

  private:
    engine::Coroutine WaitAndLoad();
    std::string _nextSceneName = "Main";
};

}  // namespace HyperCasualTemplate
