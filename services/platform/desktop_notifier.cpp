/*
 * Keeps one daily reminder and a list of one-off ones, mirrors them to a JSON file and raises each
 * when due. Calls that change the reminders do so under _mutex, rewrite the file while still
 * holding it, then signal _wake so that the thread in Run works out its next wait afresh. Run
 * takes due reminders out under the lock and releases it before Raise, which logs the text and
 * starts the external program. The destructor sets _stopping and joins the thread before the state
 * it uses goes.
 */
#include "services/platform/desktop_notifier.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/log.h"
#include "services/platform/us_date_time.h"

extern char** environ;

namespace ThirdParty {

namespace {

/// The program's path on PATH; empty when it is not there.
std::string FindOnPath(const std::string& program) {
    // Without this check the candidate would be a bare directory such as "/usr/bin/", which passes
    // the X_OK test when the directory can be searched.
    if (program.empty()) return {};
    if (program.find('/') != std::string::npos)
        return access(program.c_str(), X_OK) == 0 ? program : std::string{};
    const char* path = std::getenv("PATH");
    if (!path) return {};
    std::stringstream dirs(path);
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        // An empty entry, as in "/bin::/usr/bin", conventionally means the current directory;
        // skipping it keeps that directory out of the search.
        if (dir.empty()) continue;
        std::string candidate = dir + "/" + program;
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return {};
}

nlohmann::json ContentJson(const NotificationContent& c) {
    return {{"title", c.title},
            {"message", c.message},
            {"badgeCount", c.badgeCount},
            {"channelId", c.channelId}};
}

}  // namespace

// The lookup happens once, here, so a later change of PATH has no effect. The thread starts in the
// body, when the members Run reads are already built.
DesktopNotifier::DesktopNotifier(std::filesystem::path scheduleFile, std::string program)
    : _file(std::move(scheduleFile)), _program(FindOnPath(program)) {
    // The WebAssembly build has no threads: it keeps the schedule and raises nothing itself.
#if !defined(__EMSCRIPTEN__)
    _thread = std::thread([this] { Run(); });
#endif
}

DesktopNotifier::~DesktopNotifier() {
    {
        // Set under the mutex, so the change cannot fall between Run's test of _stopping and its
        // wait, where the wake-up would be lost.
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    if (_thread.joinable()) _thread.join();
}

DesktopNotifier::Clock::time_point DesktopNotifier::NextDailyTime(Clock::time_point now, int hour,
                                                                  int minute) {
    std::time_t t = Clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    // With 20:00 asked for at 20:30, offset 0 gives today 20:00, which has passed, and offset 1
    // gives tomorrow 20:00. mktime carries a day past the month's end into the next month.
    for (int dayOffset = 0; dayOffset < 3; ++dayOffset) {
        std::tm candidate = local;
        candidate.tm_mday += dayOffset;
        candidate.tm_hour = hour;
        candidate.tm_min = minute;
        candidate.tm_sec = 0;
        // Lets mktime decide whether summer time holds on the candidate's date; today's flag would
        // shift the result by an hour across a change.
        candidate.tm_isdst = -1;
        Clock::time_point at = Clock::from_time_t(std::mktime(&candidate));
        // Strictly later: Run passes the current time after raising, and an equal result would
        // raise the same reminder again.
        if (at > now) return at;
    }
    return now + std::chrono::hours(24);
}

void DesktopNotifier::RegisterChannel(const std::string& id, const std::string& title,
                                      const std::string& description) {
    std::lock_guard lock(_mutex);
    _channelId = id;
    _channelTitle = title;
    _channelDescription = description;
    WriteSchedule();
}

void DesktopNotifier::ScheduleDaily(const NotificationContent& content, int hour, int minute) {
    {
        std::lock_guard lock(_mutex);
        // Replaces an earlier daily reminder, whereas ScheduleOnce adds to its list.
        _daily = Daily{content, hour, minute, NextDailyTime(Clock::now(), hour, minute)};
        WriteSchedule();
    }
    _wake.notify_all();
}

void DesktopNotifier::ScheduleOnce(const NotificationContent& content, std::chrono::seconds delay) {
    {
        std::lock_guard lock(_mutex);
        // A delay of zero or less is already due, so the thread raises it on its next pass.
        _once.push_back({content, Clock::now() + delay});
        WriteSchedule();
    }
    _wake.notify_all();
}

void DesktopNotifier::CancelAll() {
    {
        std::lock_guard lock(_mutex);
        _daily.reset();
        _once.clear();
        WriteSchedule();
    }
    _wake.notify_all();
}

int DesktopNotifier::raisedCount() const {
    std::lock_guard lock(_mutex);
    return _raised;
}

void DesktopNotifier::WriteSchedule() {
    nlohmann::json doc;
    doc["channel"] = {
        {"id", _channelId}, {"title", _channelTitle}, {"description", _channelDescription}};
    if (_daily) {
        doc["daily"] = ContentJson(_daily->content);
        doc["daily"]["time"] = fmt::format("{:02}:{:02}", _daily->hour, _daily->minute);
    } else {
        doc["daily"] = nullptr;
    }
    doc["once"] = nlohmann::json::array();
    for (const auto& o : _once) {
        auto item = ContentJson(o.content);
        item["due"] = FormatUsDateTime(o.due);
        doc["once"].push_back(std::move(item));
    }
    std::error_code ec;
    std::filesystem::create_directories(_file.parent_path(), ec);
    // The text goes to a temporary file that replaces the real one only once complete, so a failed
    // write leaves the previous schedule in place. The inner block closes the stream before the
    // rename, which flushes what is still buffered.
    auto temp = _file;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << doc.dump(2) << "\n";
        if (!out) {
            engine::Log::Warning("could not write " + temp.string());
            return;
        }
    }
    std::filesystem::rename(temp, _file, ec);
    if (ec) engine::Log::Warning("could not write " + _file.string() + ": " + ec.message());
}

void DesktopNotifier::Run() {
    std::unique_lock lock(_mutex);
    while (!_stopping) {
        std::optional<Clock::time_point> next;
        if (_daily) next = _daily->next;
        // The earliest due time of all reminders decides how long to sleep.
        for (const auto& o : _once) next = next ? std::min(*next, o.due) : o.due;
        if (!next) {
            _wake.wait(lock);
            continue;
        }
        if (Clock::now() < *next) {
            // Waking early, by a signal or spuriously, is harmless: the loop starts over and
            // recomputes the earliest time.
            _wake.wait_until(lock, *next);
            continue;
        }
        std::vector<NotificationContent> due;
        Clock::time_point now = Clock::now();
        if (_daily && _daily->next <= now) {
            due.push_back(_daily->content);
            // Counted from now rather than from the missed time, so after three days of suspension
            // the daily reminder is raised once, not three times.
            _daily->next = NextDailyTime(now, _daily->hour, _daily->minute);
        }
        for (auto it = _once.begin(); it != _once.end();) {
            if (it->due <= now) {
                due.push_back(it->content);
                it = _once.erase(it);
            } else {
                ++it;
            }
        }
        WriteSchedule();
        // Logging and starting a program can take a while; callers can change the schedule
        // meanwhile. The due texts are copies, so such changes do not touch them.
        lock.unlock();
        for (const auto& c : due) Raise(c);
        lock.lock();
        // Counted once raised, so a reader of the count also finds the reminder's log line.
        _raised += static_cast<int>(due.size());
    }
}

void DesktopNotifier::Raise(const NotificationContent& content) {
    engine::Log::Info("notification: " + content.title + ": " + content.message);
    if (_program.empty()) return;
    // "--" ends the options: a title that starts with a dash stays a title.
    std::vector<std::string> argv = {_program, "--app-name=" + content.title, "--", content.title,
                                     content.message};
    // These pointers refer into argv, which must stay unchanged until the exec. Both arrays are
    // built before the fork because allocating in the child is not async-signal-safe.
    std::vector<char*> args;
    for (auto& a : argv) args.push_back(a.data());
    args.push_back(nullptr);
    // The program runs detached (a grandchild that init reaps), so a slow one never holds up
    // this thread or the notifier's end. It is started directly: no shell ever sees the texts.
    // The pipe closes on a successful exec and carries errno when the exec fails.
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) {
        engine::Log::Warning("could not start " + _program + ": " + std::strerror(errno));
        return;
    }
    pid_t child = ::fork();
    if (child == 0) {
        // Only async-signal-safe calls from here on: the game has other threads.
        ::close(report[0]);
        if (::fork() == 0) {
            ::execve(_program.c_str(), args.data(), environ);
            int error = errno;
            (void)!::write(report[1], &error, sizeof error);
        }
        ::_exit(0);
    }
    ::close(report[1]);
    int error = 0;
    // Blocks until the exec closes the last write end (0 bytes) or the failed child sends its
    // errno. The parent had to close its own write end first, or the end of the pipe would never
    // come.
    ssize_t got = child < 0 ? 0 : ::read(report[0], &error, sizeof error);
    ::close(report[0]);
    if (child < 0)
        error = errno;
    else
        ::waitpid(child, nullptr, 0);  // the middle process ends at once
    if (child < 0 || got == static_cast<ssize_t>(sizeof error))
        engine::Log::Warning("could not start " + _program + ": " + std::strerror(error));
}

}  // namespace ThirdParty
