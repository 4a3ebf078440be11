/// The notifier in use on every platform. It schedules through the device's local
/// notifications; on the desktop that is the desktop notifier (schedule file in the user's data
/// folder, reminders raised while the game runs).
#pragma once

#include <memory>

#include "services/notifications/local_push_notification_base.h"
#include "services/platform/local_notifications.h"

namespace ThirdParty {

class LocalPushNotificationAndroid : public LocalPushNotificationBase {
    INKFRONT_COMPONENT(LocalPushNotificationAndroid)
  public:
    void RegisterChannel(const std::string& channelId, const std::string& title,
                         const std::string& description) override;
    void AllClear() override;
    void AddSchedule(const std::string& title, const std::string& message, int badgeCount,
                     int elapsedTime, const std::string& channelId) override;
    /// Logs as the base does, then asks the device for the daily reminder.
    void AddCalenderTrigger(const std::string& title, const std::string& message, int badgeCount,
                            int hour, int minute) override;
    using LocalPushNotificationBase::AddCalenderTrigger;

    /// Replaces the device side (tests).
    void UseNotifications(std::unique_ptr<ILocalNotifications> notifications);
    /// The device side (the desktop notifier, created on first use).
    ILocalNotifications& notifications();

  protected:
    void OnDestroy() override;

  private:
    std::unique_ptr<ILocalNotifications> _notifications;
};

}  // namespace ThirdParty
