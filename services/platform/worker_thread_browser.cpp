// The browser's WorkerThread: the page has one thread, so each posted job waits for a timeout
// of the page's event loop and runs from it, after the frame that posted it. When a timeout
// fires every job that is due runs, in due-time and then posting order, as on the desktop.
#ifdef __EMSCRIPTEN__
#include <emscripten/eventloop.h>

#include <algorithm>

#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "services/platform/worker_thread.h"

namespace ThirdParty {

WorkerThread::WorkerThread() = default;

WorkerThread::~WorkerThread() {
    _stopping = true;
    for (long timeout : _timeouts) emscripten_clear_timeout(timeout);
}

void WorkerThread::Post(std::function<void()> job, Clock::duration delay) {
    _jobs.push_back({Clock::now() + delay, _nextOrder++, std::move(job)});
    const double ms = std::chrono::duration<double, std::milli>(delay).count();
    _timeouts.push_back(emscripten_set_timeout(RunDue, std::max(0.0, ms), this));
}

void WorkerThread::RunDue(void* worker) {
    auto& self = *static_cast<WorkerThread*>(worker);
    // This timeout has fired; the others stay to be cleared should the worker go first.
    if (!self._timeouts.empty()) self._timeouts.erase(self._timeouts.begin());
    while (!self._stopping) {
        auto next =
            std::min_element(self._jobs.begin(), self._jobs.end(), [](const Job& a, const Job& b) {
                return a.due != b.due ? a.due < b.due : a.order < b.order;
            });
        if (next == self._jobs.end() || next->due > Clock::now()) return;
        std::function<void()> work = std::move(next->work);
        self._jobs.erase(next);
        self._running = true;
        try {
            work();
        } catch (...) {
            engine::Log::Error("service worker: " + engine::DescribeCurrentException());
        }
        self._running = false;
    }
}

}  // namespace ThirdParty
#endif
