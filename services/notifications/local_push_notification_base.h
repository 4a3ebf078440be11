/// The platform notifier's base: the daily reminder (a random message asset, localised, at the
/// configured `NotificationTime`), a test reminder, and the platform operations, which here
/// only log (the daily trigger) or do nothing. Main thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "services/notifications/local_push_message.h"

namespace ThirdParty {

class LocalPushNotificationBase : public engine::Component {
  public:
    /// Delay of the test reminder, in seconds.
    static constexpr int kTestDelaySeconds = 60;

    /// Settings: "messages" (asset paths of LocalPushMessage files), "notificationChannelId",
    /// "notificationChannelTitle", "notificationChannelDiscription".
    void Configure(engine::Settings& settings) override;

    /// Restarts the message choice from `seed`. Without a call the choice is seeded from the
    /// clock when the component is made, so that launches differ.
    void SeedMessageChoice(uint64_t seed) { _random.InitState(seed); }

    // Slot order of the platform operations.
    /// The app gained or lost focus: delivered reminders and the badge are cleared.
    virtual void OnApplicationFocus(bool hasFocus);
    virtual void RegisterChannel(const std::string& channelId, const std::string& title,
                                 const std::string& description);
    virtual void AllClear();
    virtual void RemoveAllDeliveredNotifications();
    virtual void SetApplicationBadge(int badge);
    /// One reminder after `elapsedTime` seconds.
    virtual void AddSchedule(const std::string& title, const std::string& message, int badgeCount,
                             int elapsedTime, const std::string& channelId);
    /// The daily reminder: a random message at the configured time. Nothing without messages.
    virtual void AddCalenderTrigger();
    virtual void AddCalenderTrigger(const std::string& title, const std::string& message,
                                    int badgeCount, int hour, int minute);
    virtual void TestNotification();

    int notificationHour() const;
    int notificationMinute() const;

    const std::vector<LocalPushMessage>& messages() const { return _messages; }
    void messages(std::vector<LocalPushMessage> value) { _messages = std::move(value); }
    const std::string& notificationChannelId() const { return _notificationChannelId; }

  protected:
    /// The wall clock now, in nanoseconds: a different seed for each launch.
    static uint64_t ClockSeed();
    /// A message drawn uniformly from `messages` (which must not be empty).
    const LocalPushMessage& PickMessage();

    std::vector<LocalPushMessage> _messages;
    std::string _notificationChannelId;
    std::string _notificationChannelTitle;
    std::string _notificationChannelDiscription;
    engine::Random _random{ClockSeed()};
};

}  // namespace ThirdParty
