// Helpers of the service tests: an engine on throw-away assets and a data folder of its own,
// and ticking until a condition holds (services answer from their own threads).
#pragma once

#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

#include "engine/core/engine.h"
#include "support/temp_assets.h"

namespace servicetest {

/// Points the user's data folder at a temporary one while alive.
class ScopedDataDir {
  public:
    ScopedDataDir() {
        const char* old = std::getenv("INKFRONT_DATA_DIR");
        if (old) _old = old;
        _hadOld = old != nullptr;
        setenv("INKFRONT_DATA_DIR", _dir.path().c_str(), 1);
    }
    ~ScopedDataDir() {
        if (_hadOld)
            setenv("INKFRONT_DATA_DIR", _old.c_str(), 1);
        else
            unsetenv("INKFRONT_DATA_DIR");
    }
    const std::filesystem::path& path() const { return _dir.path(); }

  private:
    testsupport::TempDir _dir;
    std::string _old;
    bool _hadOld = false;
};

/// Ticks `eng` until `done()` holds or `limit` of real time passed; returns `done()`.
inline bool TickUntil(engine::Engine& eng, const std::function<bool()>& done,
                      std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    auto end = std::chrono::steady_clock::now() + limit;
    while (!done() && std::chrono::steady_clock::now() < end) {
        eng.Tick();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

/// Ticks until the engine's scaled time reaches `seconds` (to within half a frame).
inline void TickToTime(engine::Engine& eng, double seconds) {
    while (eng.time() + engine::Engine::kFrameTime / 2 < seconds) eng.Tick();
}

}  // namespace servicetest
