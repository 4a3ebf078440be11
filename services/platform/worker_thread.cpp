#include "services/platform/worker_thread.h"

#include <algorithm>

#include "engine/core/errors.h"
#include "engine/core/log.h"

namespace ThirdParty {

WorkerThread::WorkerThread() : _thread([this] { Run(); }) {}

WorkerThread::~WorkerThread() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    if (_thread.joinable()) _thread.join();
}

bool WorkerThread::IsWorker() const {
    return std::this_thread::get_id() == _thread.get_id();
}

void WorkerThread::Post(std::function<void()> job, Clock::duration delay) {
    {
        std::lock_guard lock(_mutex);
        _jobs.push_back({Clock::now() + delay, _nextOrder++, std::move(job)});
    }
    _wake.notify_all();
}

void WorkerThread::Run() {
    std::unique_lock lock(_mutex);
    while (!_stopping) {
        if (_jobs.empty()) {
            _wake.wait(lock);
            continue;
        }
        auto next = std::min_element(_jobs.begin(), _jobs.end(), [](const Job& a, const Job& b) {
            return a.due != b.due ? a.due < b.due : a.order < b.order;
        });
        if (next->due > Clock::now()) {
            // A copy: the list may grow (and move) while the lock is released in the wait.
            const Clock::time_point due = next->due;
            _wake.wait_until(lock, due);
            continue;
        }
        std::function<void()> work = std::move(next->work);
        _jobs.erase(next);
        lock.unlock();
        try {
            work();
        } catch (...) {
            // A failing job must not end the thread (and with it the process).
            engine::Log::Error("service worker: " + engine::DescribeCurrentException());
        }
        lock.lock();
    }
}

}  // namespace ThirdParty
