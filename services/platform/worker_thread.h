/// One background thread that runs jobs in due-time order: what the desktop service stand-ins
/// use to answer "asynchronously" and to call back from a thread of their own.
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
    /// True on the worker thread itself.
    bool IsWorker() const { return std::this_thread::get_id() == _thread.get_id(); }

  private:
    struct Job {
        Clock::time_point due;
        uint64_t order;
        std::function<void()> work;
    };
    void Run();

    std::mutex _mutex;
    std::condition_variable _wake;
    std::vector<Job> _jobs;
    uint64_t _nextOrder = 0;
    std::atomic<bool> _stopping{false};
    std::thread _thread;
};

}  // namespace ThirdParty
