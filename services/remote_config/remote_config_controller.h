/// Starts the remote-configuration and analytics service, hands it the store's in-app defaults,
/// fetches the parameters (at start and on request) and, after a successful fetch, copies them
/// into the configuration store and switches it to `Remote`.
///
/// The service answers on a worker thread; every completion is handed to the main thread
/// before it touches the model or the store, so the model's listeners run on the main thread.
/// A completion writes the store's values, then its mode, then the fetch-done flag.
#pragma once

#include <memory>

#include "engine/core/object.h"
#include "services/events.h"
#include "services/platform/main_thread_handoff.h"
#include "services/platform/remote_config.h"

namespace ThirdParty {

class RemoteConfigModel;
class RemoteConfigPresenter;

class RemoteConfigController : public engine::Component {
    INKFRONT_COMPONENT(RemoteConfigController)
  public:
    ~RemoteConfigController() override;

    /// Starts the service (once): dependency check, then defaults, a fetch and analytics.
    /// When the check fails the fetch counts as done, so nothing waits for it forever.
    void Initialize();
    /// Marks the fetch as done and nothing else: the service is switched off.
    void DisableRemoteConfig();
    /// Starts a fetch; its completion sets the last fetch status and the fetch-done flag.
    void FetchRemoteConfig();

    bool IsFetchDone() const;
    BoolEvent& OnIsFetchDone();

    /// The presenter's listener of OnLastFetchStatus: on success, every key's active value goes
    /// into the store, then the store's mode becomes `Remote`.
    void SetRemoteValue(LastFetchStatus status);

    /// Replaces the services (tests). Call before Initialize or FetchRemoteConfig.
    void UseServices(std::unique_ptr<IRemoteConfig> remoteConfig,
                     std::unique_ptr<IAnalytics> analytics);
    /// The analytics side of the service (created from the settings on first use).
    IAnalytics& analytics();
    RemoteConfigModel& model();

    void Configure(engine::Settings& settings) override;

  protected:
    void OnDestroy() override;

  private:
    IRemoteConfig& remoteConfig();
    void OnDependencyStatus(DependencyStatus status);
    void OnFetchCompleted(FetchOutcome outcome);
    void Shutdown();

    RemoteConfigModel* _model = nullptr;
    RemoteConfigPresenter* _presenter = nullptr;
    bool _initializeRequested = false;
    std::unique_ptr<MainThreadHandoff> _handoff;
    std::unique_ptr<IRemoteConfig> _remoteConfig;
    std::unique_ptr<IAnalytics> _analytics;
};

}  // namespace ThirdParty
