/*
 * Creates the service object when a scene starts without one, and schedules the daily notification
 * when the configured time text differs from the one last used. Start either instantiates the
 * template or records the text and schedules at once; LateUpdate then compares the store's current
 * text with the recorded one.
 */
#include "services/manager/check_thrid_party.h"

#include <fmt/format.h>

#include "engine/core/engine.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/settings.h"
#include "services/config/config_data.h"
#include "services/manager/third_party_manager.h"
#include "services/notifications/local_push_notification_base.h"
#include "services/notifications/notification_time.h"

namespace ThirdParty {

INKFRONT_REGISTER_COMPONENT(CheckThridParty);

void CheckThridParty::Configure(engine::Settings& settings) {
    _manager = settings.TemplateRef("manager");
}

void CheckThridParty::Start() {
    if (!ThirdPartyManager::Instance()) {
        if (!_manager) throw engine::GameError("CheckThridParty has no service object template");
        // The notification is scheduled late in this frame, once the store exists.
        engine().Instantiate(*_manager);
        // The recorded text is still empty here, so LateUpdate sees a configured time such as
        // "08:00" as a change and schedules it.
        return;
    }
    _currentNotificationTime = ConfigData::GetValue<std::string>(Config::NotificationTime);
    Schedule();
}

void CheckThridParty::LateUpdate() {
    if (!ThirdPartyManager::Instance()) return;
    std::string time = ConfigData::GetValue<std::string>(Config::NotificationTime);
    // Compares text, not parsed times: going from "8:00" to "08:00" schedules again.
    if (time == _currentNotificationTime) return;
    _currentNotificationTime = time;
    Schedule();
}

void CheckThridParty::Schedule() {
    // Scheduled all the same (clamped as the notifier reads it), but not without a word.
    const NotificationTime time = ParseNotificationTime(_currentNotificationTime);
    if (!time.exact)
        engine::Log::Warning(
            fmt::format("NotificationTime \"{}\" is not a time of day as hh:mm; the reminder comes "
                        "at {:02}:{:02}",
                        _currentNotificationTime, time.hour, time.minute));
    // The notifier gets no time from here and reads the store itself; the parsed value above
    // serves just the warning.
    if (LocalPushNotificationBase* notifier = ThirdPartyManager::Instance()->Notification())
        notifier->AddCalenderTrigger();
}

}  // namespace ThirdParty
