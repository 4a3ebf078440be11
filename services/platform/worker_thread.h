/// One background thread that runs jobs in due-time order: what the desktop service stand-ins
/// use to answer "asynchronously" and to call back from a thread of their own. The browser
/// build has no thread for it: there the jobs run from the page's event loop, each from a
/// timeout of its own (worker_thread_browser.cpp), never inside the caller's Post.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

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
    /// True on the worker thread itself (in the browser: while one of its jobs runs).
#ifdef __EMSCRIPTEN__
    bool IsWorker() const {
        return _running;
    }
#else
    bool IsWorker() const {
        return std::this_thread::get_id() == _thread.get_id();
    }
#endif

  private:
    struct Job {
        Clock::time_point due;
        uint64_t order;
        std::function<void()> work;
    };
    std::vector<Job> _jobs;
    uint64_t _nextOrder = 0;
    std::atomic<bool> _stopping{false};
#ifdef __EMSCRIPTEN__
    /// A timeout's call: runs the jobs that are due.
    static void RunDue(void* worker);
    std::vector<long> _timeouts;  // one per job posted and not yet run
    bool _running = false;
#else
    void Run();

    std::mutex _mutex;
    std::condition_variable _wake;
    std::thread _thread;
#endif
};

}  // namespace ThirdParty
