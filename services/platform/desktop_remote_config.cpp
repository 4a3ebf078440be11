#include "services/platform/desktop_remote_config.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "services/platform/http_fetch.h"

namespace ThirdParty {

namespace {

using Clock = WorkerThread::Clock;

long ToMilliseconds(float seconds) {
    return static_cast<long>(std::lround(seconds * 1000.0));
}

const char* KindName(ValueKind kind) {
    switch (kind) {
        case ValueKind::Boolean:
            return "a boolean";
        case ValueKind::Int32:
        case ValueKind::Int64:
            return "an integer";
        case ValueKind::Single:
        case ValueKind::Double:
            return "a number";
        case ValueKind::String:
            return "a string";
        case ValueKind::None:
            break;
    }
    return "nothing";
}

/// The fetched value as its default's kind; nothing when it does not fit.
BoxedValue Fit(const nlohmann::json& v, ValueKind kind) {
    switch (kind) {
        case ValueKind::Boolean:
            if (v.is_boolean()) return v.get<bool>();
            break;
        case ValueKind::Int32:
            if (v.is_number_integer() && v >= std::numeric_limits<int32_t>::min() &&
                v <= std::numeric_limits<int32_t>::max())
                return v.get<int64_t>();
            break;
        case ValueKind::Int64:
            if (v.is_number_integer() &&
                !(v.is_number_unsigned() &&
                  v.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())))
                return v.get<int64_t>();
            break;
        case ValueKind::Single:
        case ValueKind::Double:
            if (v.is_number()) return v.get<double>();
            break;
        case ValueKind::String:
            if (v.is_string()) return v.get<std::string>();
            break;
        case ValueKind::None:
            break;
    }
    return {};
}

}  // namespace

DesktopRemoteConfig::DesktopRemoteConfig(RemoteConfigSettings settings,
                                         const std::filesystem::path& assetRoot)
    : _settings(std::move(settings)),
      _url(ResolveDocumentUrl(_settings.url, assetRoot)),
      _caFile(_settings.caFile.empty() ? std::filesystem::path() : assetRoot / _settings.caFile) {}

DesktopRemoteConfig::~DesktopRemoteConfig() {
    _cancel = true;
}

void DesktopRemoteConfig::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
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
        throttled = _lastRequest && now - *_lastRequest < interval;
        if (throttled) {
            _info.lastFetchStatus = LastFetchStatus::Failure;
            _info.lastFetchFailureReason = FetchFailureReason::Throttled;
            _info.throttledEndTime =
                std::chrono::system_clock::now() +
                std::chrono::duration_cast<std::chrono::system_clock::duration>(*_lastRequest +
                                                                                interval - now);
        } else {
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
    FetchResult result = FetchDocument(*_url, limits, &_cancel);
    if (_cancel) return;  // the owner is going away; nobody waits for the answer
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
    nlohmann::json doc = nlohmann::json::parse(body, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return false;
    std::lock_guard lock(_mutex);
    std::map<std::string, BoxedValue, std::less<>> taken;
    for (const auto& [name, value] : doc.items()) {
        const BoxedValue* def = nullptr;
        for (const auto& [key, d] : _defaults)
            if (key == name) def = &d;
        if (!def) {
            if (!_defaults.empty()) {
                engine::Log::Warning("remote configuration: unknown parameter \"" + name +
                                     "\" ignored");
                continue;
            }
            // No defaults given yet: any plain value is kept as it is.
            if (value.is_boolean())
                taken[name] = value.get<bool>();
            else if (value.is_number_integer())
                taken[name] = value.get<int64_t>();
            else if (value.is_number())
                taken[name] = value.get<double>();
            else if (value.is_string())
                taken[name] = value.get<std::string>();
            else
                engine::Log::Warning("remote configuration: parameter \"" + name +
                                     "\" is not a plain value; ignored");
            continue;
        }
        BoxedValue fitted = Fit(value, KindOf(*def));
        if (IsNone(fitted)) {
            engine::Log::Warning("remote configuration: parameter \"" + name + "\" must be " +
                                 KindName(KindOf(*def)) + "; ignored");
            continue;
        }
        taken[name] = std::move(fitted);
    }
    _fetched = std::move(taken);
    return true;
}

ConfigInfo DesktopRemoteConfig::Info() const {
    std::lock_guard lock(_mutex);
    return _info;
}

void DesktopRemoteConfig::ActivateAsync() {
    std::lock_guard lock(_mutex);
    _active = _fetched;
}

ConfigValue DesktopRemoteConfig::GetValue(std::string_view key) const {
    std::lock_guard lock(_mutex);
    if (auto it = _active.find(key); it != _active.end()) return {it->second};
    for (const auto& [name, value] : _defaults)
        if (name == key) return {value};
    return {};
}

}  // namespace ThirdParty
