/// Hands work from a service's worker thread to the engine's main thread, for a component whose
/// life may end before the work runs: work posted after (or not yet run at) the end of the
/// owner's life is dropped.
#pragma once

#include <functional>
#include <memory>
#include <mutex>

#include "engine/core/main_thread.h"

namespace ThirdParty {

class MainThreadHandoff {
  public:
    explicit MainThreadHandoff(engine::MainThreadQueue& queue) : _queue(&queue) {}
    ~MainThreadHandoff() { Revoke(); }
    MainThreadHandoff(const MainThreadHandoff&) = delete;
    MainThreadHandoff& operator=(const MainThreadHandoff&) = delete;

    /// Thread safe. `work` runs on the main thread during a later frame, unless revoked first.
    /// The queue must outlive every thread that posts (the engine's queue does: objects go
    /// before it, and their services join their threads as they go).
    void Post(std::function<void()> work) const {
        std::weak_ptr<int> alive;
        {
            std::lock_guard lock(_mutex);
            alive = _alive;
        }
        _queue->Post([alive, work = std::move(work)] {
            if (alive.lock()) work();
        });
    }
    /// Drops every posted work not yet run; later posts are dropped too.
    void Revoke() {
        std::lock_guard lock(_mutex);
        _alive.reset();
    }

  private:
    engine::MainThreadQueue* _queue;
    mutable std::mutex _mutex;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace ThirdParty
