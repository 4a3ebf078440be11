/// Desktop local notifications. The schedule is kept in notifications.json in the user's data
/// folder (rewritten on every change); while the game runs, a thread of the notifier raises each
/// reminder when its time comes: a log line, and a desktop notification through the program of
/// the settings (notify-send) when it is on PATH, started directly, without a shell, and left to
/// run on its own: neither the thread nor the destructor waits for it. The WebAssembly build
/// keeps the schedule only (it has no threads).
#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "services/platform/local_notifications.h"

namespace ThirdParty {

class DesktopNotifier : public ILocalNotifications {
  public:
    using Clock = std::chrono::system_clock;

    /// `program`: looked up on PATH; empty raises reminders in the log only.
    DesktopNotifier(std::filesystem::path scheduleFile, std::string program);
    ~DesktopNotifier() override;

    void RegisterChannel(const std::string& id, const std::string& title,
                         const std::string& description) override;
    void ScheduleDaily(const NotificationContent& content, int hour, int minute) override;
    void ScheduleOnce(const NotificationContent& content, std::chrono::seconds delay) override;
    void CancelAll() override;

    /// The next local time at hour:minute strictly after `now` (today or tomorrow; summer-time
    /// changes follow the C library's local time).
    static Clock::time_point NextDailyTime(Clock::time_point now, int hour, int minute);
    /// Reminders raised so far (log lines are the other record).
    int raisedCount() const;

  private:
    struct Daily {
        NotificationContent content;
        int hour = 0;
        int minute = 0;
        Clock::time_point next;
    };
    struct Once {
        NotificationContent content;
        Clock::time_point due;
    };
    void Run();
    void Raise(const NotificationContent& content);
    void WriteSchedule();  // under _mutex

    std::filesystem::path _file;
    std::string _program;
    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::string _channelId, _channelTitle, _channelDescription;
    std::optional<Daily> _daily;
    std::vector<Once> _once;
    int _raised = 0;
    bool _stopping = false;
    std::thread _thread;
};

}  // namespace ThirdParty
