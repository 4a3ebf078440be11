/*
 * Turns the settings asset into a ServiceSettings by overlaying what the JSON gives on the
 * struct's built-in defaults. Each read passes the field's current value as its fallback or is
 * skipped when the key is absent, so the defaults live in the header alone. Numbers are checked
 * against ranges while they are read, before any service sees them.
 */
#include "services/platform/service_settings.h"

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/resources.h"

namespace ThirdParty {

namespace {

// A remote configuration is a few parameters: a response past this is refused, not read.
constexpr engine::IntRange kResponseBytes{1, 16 << 20};
// Starts at a millisecond rather than zero, so a timeout of 0 is out of range.
constexpr engine::FloatRange kTimeoutSeconds{0.001f, 600};
constexpr engine::FloatRange kDelaySeconds{0, 600};
// Tips are shown one at a time on the house ad.
constexpr std::size_t kMaxTips = 256;

}  // namespace

ServiceSettings LoadServiceSettings(engine::Resources& resources) {
    ServiceSettings out;
    auto file = engine::AssetRoot() / kServiceSettingsAsset;
    if (!std::filesystem::exists(file)) return out;
    // The file path goes along with the parsed JSON so that a reader's error can name its source.
    const engine::JsonReader root(resources.LoadJson(kServiceSettingsAsset), file.string());
    root.ExpectObject();
    // An absent section reads as an empty one: every value keeps its default.
    static const nlohmann::json kEmpty = nlohmann::json::object();
    auto section = [&](const char* name) {
        if (!root.Has(name))
            return engine::JsonReader(kEmpty, file.string(), std::string("/") + name);
        return root[name].ExpectObject();
    };

    const engine::JsonReader rc = section("remoteConfig");
    out.remoteConfig.url = rc.String("url", out.remoteConfig.url);
    out.remoteConfig.connectTimeoutSeconds =
        rc.Float("connectTimeoutSeconds", out.remoteConfig.connectTimeoutSeconds, kTimeoutSeconds);
    out.remoteConfig.totalTimeoutSeconds =
        rc.Float("totalTimeoutSeconds", out.remoteConfig.totalTimeoutSeconds, kTimeoutSeconds);
    if (rc.Has("maxResponseBytes"))
        out.remoteConfig.maxResponseBytes = rc["maxResponseBytes"].Integer(kResponseBytes);
    out.remoteConfig.minimumFetchIntervalSeconds = rc.Float(
        "minimumFetchIntervalSeconds", out.remoteConfig.minimumFetchIntervalSeconds, {0, 86400});
    out.remoteConfig.caFile = rc.String("caFile", out.remoteConfig.caFile);

    const engine::JsonReader ads = section("ads");
    out.ads.loadDelaySeconds =
        ads.Float("loadDelaySeconds", out.ads.loadDelaySeconds, kDelaySeconds);
    out.ads.fillRate = ads.Float("fillRate", out.ads.fillRate, engine::kUnitInterval);
    // The range ends at UINT32_MAX, so the cast to uint32_t cannot lose bits.
    if (ads.Has("seed")) out.ads.seed = static_cast<uint32_t>(ads["seed"].Integer({0, UINT32_MAX}));
    out.ads.headlessCloseSeconds =
        ads.Float("headlessCloseSeconds", out.ads.headlessCloseSeconds, kDelaySeconds);
    if (ads.Has("tips")) {
        const engine::JsonReader tips = ads["tips"];
        // The size is limited before the loop copies a single tip.
        const std::size_t n = tips.ArraySize(kMaxTips);
        for (std::size_t i = 0; i < n; ++i) out.ads.tips.push_back(tips[i].String());
    }

    const engine::JsonReader n = section("notifications");
    out.notifications.desktopNotifier =
        n.String("desktopNotifier", out.notifications.desktopNotifier);
    return out;
}

}  // namespace ThirdParty
