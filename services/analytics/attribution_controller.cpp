/*
 * Picks the attribution key for the build, passes it to the SDK, and keeps session data in the
 * preferences store. Configure must run before Initialize, which connects with the key loaded
 * there. The session methods work on the preferences alone and need no SDK.
 */
#include "services/analytics/attribution_controller.h"

#include "engine/core/engine.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/settings.h"
#include "services/platform/us_date_time.h"

namespace ThirdParty {

INKFRONT_REGISTER_COMPONENT(AttributionController);

namespace {

constexpr const char* kExpireKey = "MarloSessionExpireDatetime";
constexpr const char* kCountKey = "MarloSessionCount";
constexpr auto kSessionLength = std::chrono::hours(24);

AttributionConfig LoadConfig(engine::Engine& eng, const std::string& asset) {
    AttributionConfig config;
    if (asset.empty()) return config;
    const nlohmann::json& json = eng.resources().LoadJson(asset);
    // A missing key is accepted and ends up empty, while {"apiKey": 5} throws here, so the error
    // names the asset file.
    if (!json.is_object() || (json.contains("apiKey") && !json["apiKey"].is_string()))
        throw engine::AssetError((engine::AssetRoot() / asset).string() +
                                 ": /apiKey: expected a string");
    config.apiKey = json.value("apiKey", "");
    return config;
}

}  // namespace

void AttributionController::Configure(engine::Settings& settings) {
    // Chosen on creation, by the kind of build.
    bool development = engine().application().isDebugBuild();
    _config = LoadConfig(engine(), settings.String(development ? "devConfig" : "prodConfig"));
}

void AttributionController::Initialize() {
    // An SDK set earlier through UseSdk is kept.
    if (!_sdk) _sdk = std::make_unique<DesktopAttributionSdk>();
    _sdk->Connect(_config.apiKey);
}

// A readable date is returned as stored, even when it has already passed; just missing or
// unreadable text starts a new 24-hour session.
std::chrono::system_clock::time_point AttributionController::sessionExpireDateTime() {
    engine::Prefs& prefs = engine().prefs();
    std::string stored = prefs.GetString(kExpireKey, "");
    auto parsed = ParseUsDateTime(stored);
    if (!parsed) {
        if (!stored.empty())
            engine::Log::Warning(std::string("unreadable ") + kExpireKey + " replaced: " + stored);
        stored = FormatUsDateTime(std::chrono::system_clock::now() + kSessionLength);
        prefs.SetString(kExpireKey, stored);
        prefs.Save();
        // Reading back the text just written makes this call return the same time as later calls,
        // without any precision the text format drops. The dereference below relies on the
        // formatter's output being parseable.
        parsed = ParseUsDateTime(stored);
    }
    return *parsed;
}

int32_t AttributionController::sessionCount() const {
    return engine().prefs().GetInt(kCountKey, 1);
}

void AttributionController::sessionCount(int32_t value) {
    // Larger values are dropped, not clamped: with 10 stored, writing 64 leaves 10.
    if (value > ConversionValueMax) return;
    engine().prefs().SetInt(kCountKey, value);
    engine().prefs().Save();
}

}  // namespace ThirdParty
