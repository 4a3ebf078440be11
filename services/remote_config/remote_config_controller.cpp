/*
 * Drives the remote-configuration service from dependency check to stored values. Initialize
 * starts the check; its completion sets the defaults, starts a fetch and turns analytics on. A
 * finished fetch is written to the model, whose status event leads through the presenter back to
 * SetRemoteValue, which fills the configuration store. Service callbacks do no work themselves:
 * they post to the hand-off, which brings them to the main thread.
 */
#include "services/remote_config/remote_config_controller.h"

#include "engine/core/engine.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/settings.h"
#include "services/config/config_data.h"
#include "services/platform/desktop_analytics.h"
#include "services/platform/desktop_remote_config.h"
#include "services/platform/service_settings.h"
#include "services/platform/us_date_time.h"
#include "services/remote_config/remote_config_model.h"
#include "services/remote_config/remote_config_presenter.h"

namespace ThirdParty {

INKFRONT_REGISTER_COMPONENT(RemoteConfigController);

RemoteConfigController::~RemoteConfigController() {
    Shutdown();
}

void RemoteConfigController::Configure(engine::Settings& settings) {
    _model = settings.Ref<RemoteConfigModel>("model");
    _presenter = settings.Ref<RemoteConfigPresenter>("presenter");
}

void RemoteConfigController::OnDestroy() {
    Shutdown();
}

// Runs from both OnDestroy and the destructor, so it must bear being called twice: resetting an
// empty pointer does nothing, and the hand-off is kept and merely revoked again.
void RemoteConfigController::Shutdown() {
    // The service's worker stops first, so nothing posts after the hand-off is revoked.
    _remoteConfig.reset();
    if (_handoff) _handoff->Revoke();
}

// Falls back on the model beside this component when the settings gave no reference, and caches
// it. Throws GameError if there is neither.
RemoteConfigModel& RemoteConfigController::model() {
    if (!_model) _model = GetComponent<RemoteConfigModel>();
    if (!_model) throw engine::GameError("RemoteConfigController needs a RemoteConfigModel");
    return *_model;
}

void RemoteConfigController::UseServices(std::unique_ptr<IRemoteConfig> remoteConfig,
                                         std::unique_ptr<IAnalytics> analytics) {
    _remoteConfig = std::move(remoteConfig);
    _analytics = std::move(analytics);
}

// Creates the desktop service on first use unless UseServices has supplied one. The hand-off is
// created separately, so a supplied service gets one too. Callers must call this before they read
// _handoff.
IRemoteConfig& RemoteConfigController::remoteConfig() {
    if (!_remoteConfig) {
        ServiceSettings settings = LoadServiceSettings(engine().resources());
        _remoteConfig =
            std::make_unique<DesktopRemoteConfig>(settings.remoteConfig, engine::AssetRoot());
    }
    if (!_handoff) _handoff = std::make_unique<MainThreadHandoff>(engine().mainThread());
    return *_remoteConfig;
}

IAnalytics& RemoteConfigController::analytics() {
    if (!_analytics) _analytics = std::make_unique<DesktopAnalytics>();
    return *_analytics;
}

void RemoteConfigController::Initialize() {
    // IsInitialized turns true only after the check has succeeded, so the second flag covers the
    // time in between. It is not cleared, so a failed check is not tried again by another call.
    if (model().IsInitialized() || _initializeRequested) return;
    _initializeRequested = true;
    IRemoteConfig& service = remoteConfig();
    MainThreadHandoff* handoff = _handoff.get();
    // The callback holds a raw pointer to the hand-off, so the hand-off must outlive the service.
    // Shutdown and the order of the member declarations both see to that.
    service.CheckAndFixDependenciesAsync([this, handoff](DependencyStatus status) {
        handoff->Post([this, status] { OnDependencyStatus(status); });
    });
    if (!_presenter) _presenter = GetComponent<RemoteConfigPresenter>();
    if (!_presenter)
        throw engine::GameError("RemoteConfigController needs a RemoteConfigPresenter");
    // Adds the listener that copies fetched values into the store, so it has to be in place before
    // a fetch completion reaches the model.
    _presenter->Init();
}

void RemoteConfigController::OnDependencyStatus(DependencyStatus status) {
    model().status(status);
    if (status != DependencyStatus::Available) {
        engine::Log::Error("Could not resolve all Quill dependencies: " +
                           std::string(DependencyStatusName(status)));
        // Nothing will be fetched: say so, as a switched-off service does.
        model().isFetchDone(true);
        return;
    }
    // Given to the service ahead of the fetch, so parameters the fetch does not bring have a
    // default to fall back on.
    remoteConfig().SetDefaultsAsync(ConfigData::GetDefaults());
    FetchRemoteConfig();
    analytics().SetAnalyticsCollectionEnabled(true);
    analytics().SetSessionTimeoutDuration(std::chrono::minutes(model().sessionTimeoutDuration()));
    model().IsInitialized(true);
}

void RemoteConfigController::DisableRemoteConfig() {
    model().isFetchDone(true);
}

void RemoteConfigController::FetchRemoteConfig() {
    engine::Log::Info("Fetching data...");
    IRemoteConfig& service = remoteConfig();
    MainThreadHandoff* handoff = _handoff.get();
    service.FetchAsync(std::chrono::seconds(0), [this, handoff](FetchOutcome outcome) {
        handoff->Post([this, outcome] { OnFetchCompleted(outcome); });
    });
}

// The outcome only chooses a log line. What goes into the model comes from the service's own
// Info(), and the fetch-done flag is set on success and failure alike.
void RemoteConfigController::OnFetchCompleted(FetchOutcome outcome) {
    switch (outcome) {
        case FetchOutcome::Canceled:
            engine::Log::Info("Fetch canceled.");
            break;
        case FetchOutcome::Faulted:
            engine::Log::Info("Fetch encountered an error.");
            break;
        case FetchOutcome::Completed:
            engine::Log::Info("Fetch completed successfully!");
            break;
    }
    IRemoteConfig& service = remoteConfig();
    ConfigInfo info = service.Info();
    switch (info.lastFetchStatus) {
        case LastFetchStatus::Pending:
            engine::Log::Warning("[Quill RemoteConfig]Latest Fetch call sill pending.");
            break;
        case LastFetchStatus::Failure:
            if (info.lastFetchFailureReason == FetchFailureReason::Throttled)
                engine::Log::Error("[Quill RemoteConfig]Fetch throttled until " +
                                   FormatUsDateTime(info.throttledEndTime));
            else if (info.lastFetchFailureReason == FetchFailureReason::Error)
                engine::Log::Error("[Quill RemoteConfig]Fetch failed for unknown reason.");
            break;
        case LastFetchStatus::Success:
            // Must come before the status is set below, because that raises the event on which
            // SetRemoteValue reads the values from the service.
            service.ActivateAsync();
            engine::Log::Info("Remote data loaded and ready (last fetch time " +
                              FormatUsDateTime(info.fetchTime) + ").");
            break;
    }
    // The status goes first: its listener fills the store and switches the mode. Listeners of the
    // fetch-done flag then find the new values; swapped, they would still see the old ones.
    model().lastFetchStatus(info.lastFetchStatus);
    model().isFetchDone(true);
}

bool RemoteConfigController::IsFetchDone() const {
    // A const lookup that neither caches the model nor throws: without a model the answer is
    // false.
    const RemoteConfigModel* m = _model ? _model : GetComponent<RemoteConfigModel>();
    return m && m->IsFetchDone();
}

BoolEvent& RemoteConfigController::OnIsFetchDone() {
    return model().OnIsFetchDone;
}

void RemoteConfigController::SetRemoteValue(LastFetchStatus status) {
    if (status != LastFetchStatus::Success) return;
    IRemoteConfig& service = remoteConfig();
    // All values are written before the mode changes, so the store does not enter Remote half
    // filled.
    for (Config key : ConfigData::GetConfigs())
        ConfigData::SetRemoteValue(key, service.GetValue(ConfigName(key)));
    ConfigData::Mode(ConfigMode::Remote);
}

}  // namespace ThirdParty
