/// The desktop analytics service: every event becomes one JSON line (name, typed parameters,
/// time) in the service record file. Collection is on until switched off.
#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>

#include "services/platform/json_lines_file.h"
#include "services/platform/remote_config.h"

namespace ThirdParty {

class DesktopAnalytics : public IAnalytics {
  public:
    explicit DesktopAnalytics(std::filesystem::path file = ServiceRecordFile())
        : _out(std::move(file)) {}

    void SetAnalyticsCollectionEnabled(bool enabled) override { _enabled = enabled; }
    void SetSessionTimeoutDuration(std::chrono::seconds timeout) override;
    void LogEvent(std::string_view name,
                  const std::vector<AnalyticsParameter>& parameters) override;

    bool collectionEnabled() const { return _enabled; }
    std::chrono::seconds sessionTimeout() const { return _sessionTimeout; }

  private:
    JsonLinesFile _out;
    std::atomic<bool> _enabled{true};
    std::chrono::seconds _sessionTimeout{30 * 60};
};

}  // namespace ThirdParty
