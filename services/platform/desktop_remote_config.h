/// The desktop remote configuration: one JSON object of parameter name to value, fetched from
/// the URL of the settings on a worker thread (http, https or file; see http_fetch.h).
///
/// A parameter whose value does not fit the kind of its in-app default, or that has no default,
/// is ignored with a warning. A fetch sooner than `minimumFetchIntervalSeconds` after the
/// previous request is refused as throttled. The service keeps no cache: every fetch that is
/// not throttled asks the server. Activation is immediate. Completions run on the worker (in
/// the browser, an http(s) fetch's on the main thread when its answer arrives).
#pragma once

#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "services/platform/http_fetch.h"
#include "services/platform/remote_config.h"
#include "services/platform/service_settings.h"
#include "services/platform/worker_thread.h"

namespace ThirdParty {

class DesktopRemoteConfig : public IRemoteConfig {
  public:
    DesktopRemoteConfig(RemoteConfigSettings settings, const std::filesystem::path& assetRoot);
    /// Aborts a running fetch and joins the worker; a completion not yet delivered is dropped.
    ~DesktopRemoteConfig() override;

    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) override;
    void SetDefaultsAsync(ConfigDefaults defaults) override;
    void FetchAsync(std::chrono::seconds cacheExpiration,
                    std::function<void(FetchOutcome)> done) override;
    ConfigInfo Info() const override;
    void ActivateAsync() override;
    ConfigValue GetValue(std::string_view key) const override;

  private:
    void RunFetch(const std::function<void(FetchOutcome)>& done);
    /// The end of a fetch: the parameters taken, or the failure recorded.
    void TakeFetched(const FetchResult& result, const std::function<void(FetchOutcome)>& done);
    /// Keeps the members of `body` that fit their defaults; false when it is not an object.
    bool TakeParameters(const std::string& body);
    void Fail(FetchFailureReason reason);

    RemoteConfigSettings _settings;
    std::optional<std::string> _url;
    std::filesystem::path _caFile;  // empty: the system's authorities
    mutable std::mutex _mutex;
    ConfigDefaults _defaults;
    std::map<std::string, BoxedValue, std::less<>> _fetched;
    std::map<std::string, BoxedValue, std::less<>> _active;
    ConfigInfo _info;
    std::optional<WorkerThread::Clock::time_point> _lastRequest;
    std::atomic<bool> _cancel{false};
    /// Expires with this object: a fetch that answers later finds it gone.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
    // Last: the worker stops before the state it uses goes.
    WorkerThread _worker;
};

}  // namespace ThirdParty
