/// The remote-configuration and analytics service, as the game sees it: a dependency check, in-app
/// defaults, a fetch with its status, activation, typed parameter reads, and analytics events.
/// Completions may arrive on any thread; callers hand them to the main thread themselves.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "services/config/boxed_value.h"

namespace ThirdParty {

enum class DependencyStatus : int32_t {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdaterequired,
    UnavailableUpdating,
    UnavailableOther,
};
std::string_view DependencyStatusName(DependencyStatus status);

enum class LastFetchStatus : int32_t { Success = 0, Failure = 1, Pending = 2 };
std::string_view LastFetchStatusName(LastFetchStatus status);

enum class FetchFailureReason : int32_t { Invalid = 0, Throttled = 1, Error = 2 };

/// How a fetch task ended.
enum class FetchOutcome : int32_t { Canceled, Faulted, Completed };

struct ConfigInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
    /// Until when fetching is refused (meaningful after a throttled fetch).
    std::chrono::system_clock::time_point throttledEndTime{};
    /// When the last successful fetch ended (epoch when there was none).
    std::chrono::system_clock::time_point fetchTime{};
};

/// A parameter's active value, readable as any of the service's four kinds.
struct ConfigValue {
    BoxedValue value;
    bool BooleanValue() const { return ToBool(value); }
    int64_t LongValue() const { return ToInt64(value); }
    double DoubleValue() const { return ToDouble(value); }
    std::string StringValue() const { return ToText(value); }
};

/// Parameter name to default, in declaration order.
using ConfigDefaults = std::vector<std::pair<std::string, BoxedValue>>;

class IRemoteConfig {
  public:
    virtual ~IRemoteConfig() = default;
    /// Checks that the service can run; `done` gets the status (on any thread).
    virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) = 0;
    /// The in-app defaults: what a parameter reads before (or without) fetched values.
    virtual void SetDefaultsAsync(ConfigDefaults defaults) = 0;
    /// Asks the server for the parameters; values younger than `cacheExpiration` may be reused
    /// (zero always asks). `done` runs once, on any thread.
    virtual void FetchAsync(std::chrono::seconds cacheExpiration,
                            std::function<void(FetchOutcome)> done) = 0;
    /// The state of the last fetch. Thread safe.
    virtual ConfigInfo Info() const = 0;
    /// Makes the last fetched parameters the active ones.
    virtual void ActivateAsync() = 0;
    /// The active value of a parameter (its default when nothing was fetched for it).
    virtual ConfigValue GetValue(std::string_view key) const = 0;
};

/// One typed event parameter as the analytics service takes it.
struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, int64_t, double> value;
};

class IAnalytics {
  public:
    virtual ~IAnalytics() = default;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void SetSessionTimeoutDuration(std::chrono::seconds timeout) = 0;
    virtual void LogEvent(std::string_view name,
                          const std::vector<AnalyticsParameter>& parameters) = 0;
};

}  // namespace ThirdParty
