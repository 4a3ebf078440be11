/// Starts install attribution with the key of the build's config (development builds use
/// `devConfig`, the others `prodConfig`), and keeps the attribution session bookkeeping.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "services/platform/attribution_sdk.h"

namespace ThirdParty {

/// Attribution settings asset: {"apiKey": "…"}.
struct AttributionConfig {
    std::string apiKey;
};

class AttributionController : public engine::Component {
    INKFRONT_COMPONENT(AttributionController)
  public:
    /// Session counts stop growing at this value.
    static constexpr int32_t ConversionValueMax = 63;

    /// Settings "devConfig", "prodConfig": asset paths of AttributionConfig files.
    void Configure(engine::Settings& settings) override;

    /// Asks the SDK instance for the chosen key to report the launch.
    void Initialize();

    /// When the attribution session expires: stored as date-and-time text; set to one day from
    /// now when none (or an unreadable one) is stored.
    std::chrono::system_clock::time_point sessionExpireDateTime();
    /// 1 when none is stored.
    int32_t sessionCount() const;
    /// Stored (and saved) only while below 64.
    void sessionCount(int32_t value);

    const AttributionConfig& config() const { return _config; }
    void UseSdk(std::unique_ptr<IAttributionSdk> sdk) { _sdk = std::move(sdk); }

  private:
    AttributionConfig _config;
    std::unique_ptr<IAttributionSdk> _sdk;
};

}  // namespace ThirdParty
