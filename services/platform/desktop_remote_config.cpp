/*
 * Fetches a set of parameters on a worker and serves values from it, falling back to the in-app
 * defaults. FetchAsync queues RunFetch, which enforces the request interval and hands the URL to
 * FetchDocumentAsync; TakeFetched receives the answer and stores it in _fetched through
 * TakeParameters. GetValue sees new values only after ActivateAsync copies _fetched to _active.
 * Defaults must be set before an answer arrives, since it is filtered against them. _mutex guards
 * this state and is released before a completion runs, so a completion may call back into the
 * object.
 */
#include "services/platform/desktop_remote_config.h"

#include <cmath>

#include "engine/core/log.h"
#include "services/platform/http_fetch.h"
#include "services/platform/remote_parameters.h"

namespace ThirdParty {

namespace {

using Clock = WorkerThread::Clock;

long ToMilliseconds(float seconds) {
    // Rounds rather than truncates: 0.7f is slightly below 0.7, and truncation would give 699
    // instead of 700.
    return static_cast<long>(std::lround(seconds * 1000.0));
}

}  // namespace

// The URL and the CA path are derived from _settings, not from the moved-from argument; this
// relies on _settings being declared first.
DesktopRemoteConfig::DesktopRemoteConfig(RemoteConfigSettings settings,
                                         const std::filesystem::path& assetRoot)
    : _settings(std::move(settings)),
      _url(ResolveDocumentUrl(_settings.url, assetRoot)),
      _caFile(_settings.caFile.empty() ? std::filesystem::path() : assetRoot / _settings.caFile) {}

DesktopRemoteConfig::~DesktopRemoteConfig() {
    // Set before the members are destroyed, so a transfer in progress sees it and ends while the
    // worker is being stopped.
    _cancel = true;
}

void DesktopRemoteConfig::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
    // The status is settled on the calling thread and delivered on the worker: no URL counts as
    // missing, one that cannot be resolved as invalid.
    DependencyStatus status = DependencyStatus::Available;
    if (_settings.url.empty()) {
        status = DependencyStatus::UnavailableMissing;
    } else if (!_url) {
        engine::Log::Warning("remote configuration URL must be http, https or file: " +
                             _settings.url);
        status = DependencyStatus::UnavailableInvalid;
    }
    _worker.Post([done = std::move(done), status] { done(status); });
}

void DesktopRemoteConfig::SetDefaultsAsync(ConfigDefaults defaults) {
    std::lock_guard lock(_mutex);
    _defaults = std::move(defaults);
}

void DesktopRemoteConfig::FetchAsync(std::chrono::seconds cacheExpiration,
                                     std::function<void(FetchOutcome)> done) {
    (void)cacheExpiration;  // no cache here: every fetch asks the server
    _worker.Post([this, done = std::move(done)] { RunFetch(done); });
}

void DesktopRemoteConfig::Fail(FetchFailureReason reason) {
    std::lock_guard lock(_mutex);
    _info.lastFetchStatus = LastFetchStatus::Failure;
    _info.lastFetchFailureReason = reason;
}

void DesktopRemoteConfig::RunFetch(const std::function<void(FetchOutcome)>& done) {
    auto interval = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(_settings.minimumFetchIntervalSeconds));
    bool throttled = false;
    {
        std::lock_guard lock(_mutex);
        Clock::time_point now = Clock::now();
        // The first request is never throttled, as _lastRequest is still empty. With an interval
        // of 60 s and a request 20 s ago, this one is refused and the end time lies 40 s ahead.
        throttled = _lastRequest && now - *_lastRequest < interval;
        if (throttled) {
            _info.lastFetchStatus = LastFetchStatus::Failure;
            _info.lastFetchFailureReason = FetchFailureReason::Throttled;
            // The time left is measured on the worker's clock, then added to the system clock's
            // present to give a wall-clock time.
            _info.throttledEndTime =
                std::chrono::system_clock::now() +
                std::chrono::duration_cast<std::chrono::system_clock::duration>(*_lastRequest +
                                                                                interval - now);
        } else {
            // Stamped before the outcome is known, so a failed fetch also starts the interval; a
            // refused one does not extend it.
            _lastRequest = now;
            _info.lastFetchStatus = LastFetchStatus::Pending;
        }
    }
    if (throttled) {
        done(FetchOutcome::Faulted);
        return;
    }
    if (!_url) {
        Fail(FetchFailureReason::Error);
        done(FetchOutcome::Faulted);
        return;
    }
    FetchLimits limits{ToMilliseconds(_settings.connectTimeoutSeconds),
                       ToMilliseconds(_settings.totalTimeoutSeconds), _settings.maxResponseBytes,
                       _caFile};
    // The browser's fetch answers after this job: by then the owner may be gone.
    FetchDocumentAsync(*_url, limits, &_cancel,
                       [this, done, alive = std::weak_ptr<int>(_alive)](FetchResult result) {
                           // The order matters: _cancel belongs to this object and may be read
                           // only once alive shows that it still exists.
                           if (alive.expired() || _cancel) return;  // nobody waits for it
                           TakeFetched(result, done);
                       });
}

void DesktopRemoteConfig::TakeFetched(const FetchResult& result,
                                      const std::function<void(FetchOutcome)>& done) {
    if (!result.ok) {
        engine::Log::Warning("remote configuration fetch failed: " + result.error);
        Fail(FetchFailureReason::Error);
        done(FetchOutcome::Faulted);
        return;
    }
    if (!TakeParameters(result.body)) {
        engine::Log::Warning("remote configuration is not a JSON object; nothing taken");
        Fail(FetchFailureReason::Error);
        done(FetchOutcome::Faulted);
        return;
    }
    {
        std::lock_guard lock(_mutex);
        _info.lastFetchStatus = LastFetchStatus::Success;
        _info.fetchTime = std::chrono::system_clock::now();
    }
    done(FetchOutcome::Completed);
}

bool DesktopRemoteConfig::TakeParameters(const std::string& body) {
    std::lock_guard lock(_mutex);
    std::optional<RemoteParameters> taken = TakeRemoteParameters(body, _defaults);
    if (!taken) return false;
    // Replaces the whole set, so a parameter absent from the new answer is not kept from an
    // earlier one. An unusable body returns above and leaves the earlier set alone.
    _fetched = std::move(*taken);
    return true;
}

ConfigInfo DesktopRemoteConfig::Info() const {
    std::lock_guard lock(_mutex);
    return _info;
}

void DesktopRemoteConfig::ActivateAsync() {
    std::lock_guard lock(_mutex);
    // A copy, so activating again without a new fetch changes nothing.
    _active = _fetched;
}

ConfigValue DesktopRemoteConfig::GetValue(std::string_view key) const {
    std::lock_guard lock(_mutex);
    // An activated value wins over the default; a key found in neither gives an empty ConfigValue.
    if (auto it = _active.find(key); it != _active.end()) return {it->second};
    for (const auto& [name, value] : _defaults)
        if (name == key) return {value};
    return {};
}

}  // namespace ThirdParty
