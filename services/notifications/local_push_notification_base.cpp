/*
 * Supplies the shared half of the notifiers: it loads the message assets, draws one at random,
 * localises it and passes it on to virtual operations. The AddCalenderTrigger without arguments
 * and TestNotification prepare the content, then call the AddCalenderTrigger with arguments or
 * AddSchedule, which a derived class overrides to reach a device. Here the platform operations
 * have empty bodies, except the daily trigger, which logs.
 */
#include "services/notifications/local_push_notification_base.h"

#include <fmt/format.h>

#include <chrono>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/settings.h"
#include "services/config/config_data.h"
#include "services/notifications/notification_time.h"

namespace ThirdParty {

void LocalPushNotificationBase::Configure(engine::Settings& settings) {
    // Cleared first so that configuring again replaces the messages instead of appending
    // duplicates.
    _messages.clear();
    for (const std::string& asset : settings.Strings("messages")) {
        const nlohmann::json& json = engine().resources().LoadJson(asset);
        _messages.push_back(
            LocalPushMessage::FromJson(json, (engine::AssetRoot() / asset).string()));
    }
    _notificationChannelId = settings.String("notificationChannelId");
    _notificationChannelTitle = settings.String("notificationChannelTitle");
    _notificationChannelDiscription = settings.String("notificationChannelDiscription");
}

uint64_t LocalPushNotificationBase::ClockSeed() {
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                     std::chrono::system_clock::now().time_since_epoch())
                                     .count());
}

void LocalPushNotificationBase::OnApplicationFocus(bool) {
    RemoveAllDeliveredNotifications();
    SetApplicationBadge(0);
}

void LocalPushNotificationBase::RegisterChannel(const std::string&, const std::string&,
                                                const std::string&) {}

void LocalPushNotificationBase::AllClear() {}

void LocalPushNotificationBase::RemoveAllDeliveredNotifications() {}

void LocalPushNotificationBase::SetApplicationBadge(int) {}

void LocalPushNotificationBase::AddSchedule(const std::string&, const std::string&, int, int,
                                            const std::string&) {}

// Parses the store's text on every call, so a changed setting counts from the next trigger on,
// with no cached hour to refresh.
int LocalPushNotificationBase::notificationHour() const {
    return ParseNotificationTime(ConfigData::GetValue<std::string>(Config::NotificationTime)).hour;
}

int LocalPushNotificationBase::notificationMinute() const {
    return ParseNotificationTime(ConfigData::GetValue<std::string>(Config::NotificationTime))
        .minute;
}

// The index is valid only if Range leaves out its upper bound. An empty list has no valid index,
// so both callers return before drawing.
const LocalPushMessage& LocalPushNotificationBase::PickMessage() {
    return _messages[static_cast<size_t>(_random.Range(0, static_cast<int>(_messages.size())))];
}

void LocalPushNotificationBase::AddCalenderTrigger() {
    if (_messages.empty()) return;
    // Title and text come from this one draw; a second PickMessage could pair them from different
    // assets.
    const LocalPushMessage& message = PickMessage();
    AddCalenderTrigger(message.Title(), message.Message(CurrentLanguage(engine())), 1,
                       notificationHour(), notificationMinute());
}

void LocalPushNotificationBase::AddCalenderTrigger(const std::string& title,
                                                   const std::string& message, int, int hour,
                                                   int minute) {
    // Two-digit padding shows hour 9 and minute 5 as 09:05.
    engine::Log::Debug(
        fmt::format("push notification: titie = {}, message = {}, time = {:02}:{:02}", title,
                    message, hour, minute));
}

void LocalPushNotificationBase::TestNotification() {
    if (_messages.empty()) return;
    // Clears before adding: an override that drops pending reminders would otherwise drop the new
    // one too.
    AllClear();
    const LocalPushMessage& message = PickMessage();
    AddSchedule(message.Title(), message.Message(CurrentLanguage(engine())), 1, kTestDelaySeconds,
                "");
    engine::Log::Info("Set notification: " + std::to_string(kTestDelaySeconds));
}

}  // namespace ThirdParty
