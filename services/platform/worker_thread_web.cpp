/*
 * Post stores jobs in one list and asks the engine's main-thread queue for a turn; the turn calls
 * Run, which executes what is due and asks again while jobs remain. _scheduled and _running keep
 * this to one outstanding turn.
 */
#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "services/platform/worker_thread.h"

namespace ThirdParty {

WorkerThread::WorkerThread() : _queue(&engine::Engine::Current().mainThread()) {}

WorkerThread::~WorkerThread() {
    _stopping = true;
    _alive.reset();  // a turn already asked for finds nothing to run
}

bool WorkerThread::IsWorker() const {
    return _running;
}

void WorkerThread::Post(std::function<void()> job, Clock::duration delay) {
    _jobs.push_back({Clock::now() + delay, _nextOrder++, std::move(job)});
    // A job that posts another needs no turn here: Run's loop picks it up or asks for a turn
    // afterwards.
    if (!_scheduled && !_running) Schedule();
}

void WorkerThread::Schedule() {
    _scheduled = true;
    _queue->Post([this, alive = std::weak_ptr<int>(_alive)] {
        if (!alive.lock()) return;
        _scheduled = false;
        Run();
    });
}

void WorkerThread::Run() {
    _running = true;
    while (!_stopping && !_jobs.empty()) {
        auto next = std::min_element(_jobs.begin(), _jobs.end(), [](const Job& a, const Job& b) {
            return a.due != b.due ? a.due < b.due : a.order < b.order;
        });
        if (next->due > Clock::now()) break;
        std::function<void()> work = std::move(next->work);
        // Erased before the call, since work() may Post and reallocate _jobs, which would
        // invalidate next.
        _jobs.erase(next);
        try {
            work();
        } catch (...) {
            engine::Log::Error("service worker: " + engine::DescribeCurrentException());
        }
    }
    _running = false;
    // Jobs not yet due wait for a later frame's turn.
    if (!_stopping && !_jobs.empty()) Schedule();
}

}  // namespace ThirdParty
