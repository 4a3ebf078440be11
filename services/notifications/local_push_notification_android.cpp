/*
 * Passes scheduling requests to a device object that this component owns. The object is made on
 * first use unless UseNotifications has supplied one, and it is released in OnDestroy.
 */
#include "services/notifications/local_push_notification_android.h"

#include "engine/core/engine.h"
#include "engine/core/prefs.h"
#include "engine/core/registry.h"
#include "services/platform/desktop_notifier.h"
#include "services/platform/service_settings.h"

namespace ThirdParty {

INKFRONT_REGISTER_COMPONENT(LocalPushNotificationAndroid);

namespace {

constexpr const char* kScheduleFileName = "notifications.json";

}  // namespace

// Takes ownership and destroys the object held before. Passing null makes the next use create the
// desktop notifier.
void LocalPushNotificationAndroid::UseNotifications(
    std::unique_ptr<ILocalNotifications> notifications) {
    _notifications = std::move(notifications);
}

// Creation is put off until a call needs it, because it reads the service settings through the
// engine. The returned reference is valid only until UseNotifications or OnDestroy, so do not keep
// it.
ILocalNotifications& LocalPushNotificationAndroid::notifications() {
    if (!_notifications)
        _notifications = std::make_unique<DesktopNotifier>(
            engine::UserDataDir() / kScheduleFileName,
            LoadServiceSettings(engine().resources()).notifications.desktopNotifier);
    return *_notifications;
}

void LocalPushNotificationAndroid::OnDestroy() {
    // A scheduling call after this point would create a new notifier, since the pointer is null
    // again.
    _notifications.reset();  // stops the notifier's thread with the service object
}

void LocalPushNotificationAndroid::RegisterChannel(const std::string& channelId,
                                                   const std::string& title,
                                                   const std::string& description) {
    notifications().RegisterChannel(channelId, title, description);
}

// Creates the device object if there is none yet, so the cancel reaches it even before this run
// has scheduled anything.
void LocalPushNotificationAndroid::AllClear() {
    notifications().CancelAll();
}

void LocalPushNotificationAndroid::AddSchedule(const std::string& title, const std::string& message,
                                               int badgeCount, int elapsedTime,
                                               const std::string& channelId) {
    notifications().ScheduleOnce({title, message, badgeCount, channelId},
                                 std::chrono::seconds(elapsedTime));
}

void LocalPushNotificationAndroid::AddCalenderTrigger(const std::string& title,
                                                      const std::string& message, int badgeCount,
                                                      int hour, int minute) {
    // The qualified name calls the base version directly; an unqualified call with these arguments
    // would come back to this override and recurse. The daily reminder uses the channel id from
    // the settings, whereas AddSchedule takes its channel from the caller.
    LocalPushNotificationBase::AddCalenderTrigger(title, message, badgeCount, hour, minute);
    notifications().ScheduleDaily({title, message, badgeCount, _notificationChannelId}, hour,
                                  minute);
}

}  // namespace ThirdParty
