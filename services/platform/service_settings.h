/// The settings of the desktop service stand-ins, from assets/Settings/Services.json. A missing
/// file gives the built-in values below (no remote configuration, ads that load after a second);
/// a bad value fails with AssetError naming the file and the JSON path.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Resources;
}

namespace ThirdParty {

struct RemoteConfigSettings {
    /// http, https or file URL of one JSON object of parameter name to value. A file: URL
    /// without a leading slash is relative to the asset folder. Empty: the service cannot start.
    std::string url;
    float connectTimeoutSeconds = 5;
    float totalTimeoutSeconds = 10;
    int64_t maxResponseBytes = 64 * 1024;
    /// A fetch sooner than this after the previous one is refused as throttled.
    float minimumFetchIntervalSeconds = 60;
    /// PEM file of the certificate authorities that an https server must be signed by, instead
    /// of the system's; relative to the asset folder unless absolute. Empty: the system's.
    std::string caFile;
};

struct AdSettings {
    /// Real seconds a load takes before it reports.
    float loadDelaySeconds = 1;
    /// Share of loads that fill (0..1); the rest fail with no fill.
    float fillRate = 1;
    uint32_t seed = 1;
    /// Without a front end to close it, a shown card closes itself after this many real seconds.
    float headlessCloseSeconds = 1;
    /// Tips about the game, one drawn at random for each house interstitial card.
    std::vector<std::string> tips;
};

struct NotificationSettings {
    /// Program that raises a desktop notification, looked up on PATH; empty: log only.
    std::string desktopNotifier = "notify-send";
};

struct ServiceSettings {
    RemoteConfigSettings remoteConfig;
    AdSettings ads;
    NotificationSettings notifications;
};

/// Asset path of the settings file, relative to assets/.
inline constexpr const char* kServiceSettingsAsset = "Settings/Services.json";

ServiceSettings LoadServiceSettings(engine::Resources& resources);

}  // namespace ThirdParty
