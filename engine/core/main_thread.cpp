/*
 * Collects callbacks from other threads and runs them in posting order, outside the lock.
 */
#include "engine/core/main_thread.h"

#include "engine/core/engine.h"

namespace engine {

void MainThreadQueue::Post(std::function<void()> work) {
    std::lock_guard lock(_mutex);
    _queue.push_back(std::move(work));
}

void MainThreadQueue::Drain() {
    {
        std::lock_guard lock(_mutex);
        // Work that calls Post while running adds to _queue, so it waits for the next Drain.
        _running.swap(_queue);
    }
    for (auto& work : _running) {
        try {
            work();
        } catch (...) {
            Engine::LogCaughtException();
        }
    }
    _running.clear();
}

bool MainThreadQueue::empty() const {
    std::lock_guard lock(_mutex);
    return _queue.empty();
}

}  // namespace engine
