/// One background thread that runs jobs in due-time order: what the desktop service stand-ins
/// use to answer "asynchronously" and to call back from a thread of their own. The WebAssembly
/// build has no threads: there the jobs run on the main thread, from the engine's main-thread
/// queue, in the same order, at the first frame they are due (worker_thread_web.cpp).
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/main_thread.h"

namespace ThirdParty {

class WorkerThread {
  public:
    using Clock = std::chrono::steady_clock;

    WorkerThread();
    /// Stops: the running job finishes (it can watch stopping()), pending jobs are dropped.
    ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    /// Thread safe. Runs `job` on the worker once `delay` has passed; jobs due at the same time
    /// run in the order they were posted.
    void Post(std::function<void()> job, Clock::duration delay = Clock::duration::zero());
    /// True once the destructor started: long jobs end early.
    bool stopping() const { return _stopping.load(); }
    /// True on the worker thread itself (while a job runs, in the WebAssembly build).
    bool IsWorker() const;

  private:
    struct Job {
        Clock::time_point due;
        uint64_t order;
        std::function<void()> work;
    };
    void Run();

    std::vector<Job> _jobs;
    uint64_t _nextOrder = 0;
    std::atomic<bool> _stopping{false};
#if defined(__EMSCRIPTEN__)
    /// Asks the main-thread queue for a turn of Run, which runs the due jobs.
    void Schedule();
    engine::MainThreadQueue* _queue;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
    bool _scheduled = false;
    bool _running = false;
#else
    std::mutex _mutex;
    std::condition_variable _wake;
    std::thread _thread;
#endif
};

}  // namespace ThirdParty
