/// Local notifications on the device: a channel, one daily reminder at a local hour and
/// minute, one-shot reminders after a delay, and clearing them all.
#pragma once

#include <chrono>
#include <string>

namespace ThirdParty {

struct NotificationContent {
    std::string title;
    std::string message;
    int badgeCount = 0;
    std::string channelId;
};

class ILocalNotifications {
  public:
    virtual ~ILocalNotifications() = default;
    virtual void RegisterChannel(const std::string& id, const std::string& title,
                                 const std::string& description) = 0;
    /// Replaces the daily reminder: every day at hour:minute local time.
    virtual void ScheduleDaily(const NotificationContent& content, int hour, int minute) = 0;
    /// One reminder after `delay` of real time.
    virtual void ScheduleOnce(const NotificationContent& content, std::chrono::seconds delay) = 0;
    /// Drops every scheduled reminder, the daily one too.
    virtual void CancelAll() = 0;
};

}  // namespace ThirdParty
