/// Work handed to the main thread from other threads; drained in the frame's timer slot.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
  public:
    /// Thread safe. The work runs on the main thread during a later Tick.
    void Post(std::function<void()> work);
    /// Runs everything posted so far (main thread). Exceptions are caught and logged.
    void Drain();
    bool empty() const;

  private:
    mutable std::mutex _mutex;
    std::vector<std::function<void()>> _queue;
    std::vector<std::function<void()>> _running;
};

}  // namespace engine
