// The settings files of the app and its services, one reader per first byte of the input:
// app settings, service settings, ad configuration, notification message, project settings,
// animation controller, text table. Each either reads or refuses with an AssetError.
#include "app/localization/localization_data_base.h"
#include "app/options/app_settings.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/engine.h"
#include "engine/core/errors.h"
#include "fuzz/fuzz_support.h"
#include "services/ads/ad_config.h"
#include "services/notifications/local_push_message.h"
#include "services/platform/service_settings.h"

namespace {

enum class Reader : uint8_t { App, Services, Ads, Notification, Project, Animation, Texts, Count };

void Read(Reader reader, std::string_view text, const fuzzing::AssetMirror& mirror) {
    // The readers that find their file themselves get it written in place.
    switch (reader) {
        case Reader::App: {
            mirror.Write(HyperCasualTemplate::kAppSettingsAsset, text);
            engine::Engine eng;
            HyperCasualTemplate::LoadAppSettings(eng);
            return;
        }
        case Reader::Services: {
            mirror.Write(ThirdParty::kServiceSettingsAsset, text);
            engine::Resources resources;
            ThirdParty::LoadServiceSettings(resources);
            return;
        }
        case Reader::Project: {
            mirror.Write("Settings/Project.json", text);
            try {
                engine::Engine eng;
            } catch (...) {
                mirror.Restore("Settings/Project.json");
                throw;
            }
            mirror.Restore("Settings/Project.json");
            return;
        }
        default:
            break;
    }
    auto json = fuzzing::Json(text);
    if (!json) return;
    switch (reader) {
        case Reader::Ads:
            ThirdParty::AdConfig::FromJson(*json, "fuzz.json");
            return;
        case Reader::Notification:
            ThirdParty::LocalPushMessage::FromJson(*json, "fuzz.json");
            return;
        case Reader::Animation:
            engine::AnimatorController::Parse(*json, "fuzz.json");
            return;
        case Reader::Texts:
            HyperCasualTemplate::LocalizationData::FromTable(*json, "Play", "fuzz.json");
            return;
        default:
            return;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fuzzing::AssetMirror mirror({"Settings"});
    static const bool quiet = (fuzzing::QuietLog(), true);
    (void)quiet;
    if (size == 0) return 0;
    const auto reader = static_cast<Reader>(data[0] % static_cast<uint8_t>(Reader::Count));
    try {
        Read(reader, fuzzing::Text(data + 1, size - 1), mirror);
    } catch (const engine::AssetError&) {
    }
    return 0;
}
