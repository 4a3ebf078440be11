/// The state of the remote-configuration service: dependency status, last fetch status and the
/// fetch-done flag with their events. Lives on the service object; main thread only.
#pragma once

#include <cstdint>

#include "engine/core/object.h"
#include "services/events.h"
#include "services/platform/remote_config.h"

namespace ThirdParty {

class RemoteConfigModel : public engine::Component {
    INKFRONT_COMPONENT(RemoteConfigModel)
  public:
    /// Minutes of inactivity after which analytics starts a new session.
    int32_t sessionTimeoutDuration() const { return _sessionTimeoutDuration; }

    DependencyStatus status() const { return _status; }
    void status(DependencyStatus value) { _status = value; }

    LastFetchStatus lastFetchStatus() const { return _lastFetchStatus; }
    /// Stores the value, then raises OnLastFetchStatus (also when it did not change).
    void lastFetchStatus(LastFetchStatus value);

    bool IsFetchDone() const { return _isFetchDone; }
    /// Stores the value, then raises OnIsFetchDone (also when it did not change).
    void isFetchDone(bool value);

    bool IsInitialized() const { return _isInitialized; }
    void IsInitialized(bool value) { _isInitialized = value; }

    BoolEvent OnIsFetchDone;
    LastFetchStatusEvent OnLastFetchStatus;

    void Configure(engine::Settings& settings) override;

  private:
    int32_t _sessionTimeoutDuration = 30;
    DependencyStatus _status = DependencyStatus::UnavailableOther;
    LastFetchStatus _lastFetchStatus = LastFetchStatus::Pending;
    bool _isFetchDone = false;
    bool _isInitialized = false;
};

}  // namespace ThirdParty
