/*
 * Checks desktop reminders at three levels: working out the next daily time, keeping the schedule
 * as JSON in a file, and starting an outside notifier program. Reminders are raised in the
 * background, so the tests schedule them with a delay of zero and then poll a counter or a file
 * for a limited time. Small shell scripts in a temporary directory play the notifier program and
 * leave their traces in files. In the tests that start such a program, an inner block destroys the
 * notifier before the final checks.
 */
#include "services/platform/desktop_notifier.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <cerrno>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/core/log.h"
#include "support/temp_assets.h"

using namespace ThirdParty;

namespace {

// Breaks a time point into local calendar fields. localtime_r fills the struct given to it, where
// localtime would use a shared one.
std::tm Local(DesktopNotifier::Clock::time_point t) {
    std::time_t tt = DesktopNotifier::Clock::to_time_t(t);
    std::tm out{};
    localtime_r(&tt, &out);
    return out;
}

TEST(DesktopNotifierTest, TheNextDailyTimeIsTodayOrTomorrow) {
    std::tm base{};
    // tm_year counts from 1900 and tm_mon from 0, so this is noon on 14 March 2024. The -1 in
    // tm_isdst makes mktime work out daylight saving itself.
    base.tm_year = 124;
    base.tm_mon = 2;
    base.tm_mday = 14;
    base.tm_hour = 12;
    base.tm_isdst = -1;
    auto noon = DesktopNotifier::Clock::from_time_t(std::mktime(&base));
    // Seen from noon on the 14th, 19:00 is still ahead and stays on that day, while 8:30 has
    // passed and moves to the 15th.
    std::tm later = Local(DesktopNotifier::NextDailyTime(noon, 19, 0));
    EXPECT_EQ(later.tm_mday, 14);
    EXPECT_EQ(later.tm_hour, 19);
    std::tm earlier = Local(DesktopNotifier::NextDailyTime(noon, 8, 30));
    EXPECT_EQ(earlier.tm_mday, 15);
    EXPECT_EQ(earlier.tm_hour, 8);
    EXPECT_EQ(earlier.tm_min, 30);
    std::tm same = Local(DesktopNotifier::NextDailyTime(noon, 12, 0));  // strictly after now
    EXPECT_EQ(same.tm_mday, 15);
}

TEST(DesktopNotifierTest, KeepsTheScheduleInItsFileAndRaisesADueReminder) {
    testsupport::TempDir dir;
    engine::LogCapture log;
    auto file = dir.path() / "notifications.json";
    {
        // A program that is not on PATH: reminders go to the log only.
        DesktopNotifier notifier(file, "no-such-notifier-program");
        notifier.RegisterChannel("daily", "Daily reminder", "once a day");
        notifier.ScheduleDaily({"Inkfront", "The castle waits", 1, "daily"}, 21, 30);
        // Read back while the notifier is still alive, so the schedule must be on disk by the time
        // the call returns, not only at shutdown.
        nlohmann::json doc = nlohmann::json::parse(std::ifstream(file));
        EXPECT_EQ(doc["daily"]["time"], "21:30");
        EXPECT_EQ(doc["daily"]["message"], "The castle waits");
        EXPECT_EQ(doc["channel"]["id"], "daily");

        notifier.ScheduleOnce({"Inkfront", "Soon", 1, ""}, std::chrono::seconds(0));
        // Ends as soon as the reminder is raised and gives up after 500 waits of 2 ms, about a
        // second.
        for (int i = 0; i < 500 && notifier.raisedCount() == 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        EXPECT_EQ(notifier.raisedCount(), 1);
        EXPECT_TRUE(log.Contains("notification: Inkfront: Soon"));
        doc = nlohmann::json::parse(std::ifstream(file));
        // Looking up a missing key here gives null, which counts as empty, so both an empty entry
        // and no entry pass. The same holds for the null check on the daily entry below.
        EXPECT_TRUE(doc["once"].empty());

        notifier.CancelAll();
        doc = nlohmann::json::parse(std::ifstream(file));
        EXPECT_TRUE(doc["daily"].is_null());
    }
}

TEST(DesktopNotifierTest, RaisesADesktopNotificationThroughTheProgramWithoutAShell) {
    testsupport::TempDir dir;
    auto out = dir.path() / "args.txt";
    auto program = dir.path() / "fake-notifier";
    // Appends each argument it receives to args.txt on a line of its own. The stream is a
    // temporary, closed at the end of the statement, so the script is complete before it is made
    // executable and run.
    std::ofstream(program) << "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\" >> '" << out.string()
                           << "'; done\n";
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    {
        DesktopNotifier notifier(dir.path() / "notifications.json", program.string());
        notifier.ScheduleOnce({"-Inkfront", "It's $HOME; `time`", 1, ""}, std::chrono::seconds(0));
        for (int i = 0; i < 2500 && notifier.raisedCount() == 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // The program runs on its own: wait for its four lines.
    std::vector<std::string> args;
    // The script appends line by line, so an early read may find fewer than four; each round
    // starts again with an empty list and reads the whole file.
    for (int i = 0; i < 2500 && args.size() < 4; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        args.clear();
        std::ifstream in(out);
        for (std::string line; std::getline(in, line);) args.push_back(line);
    }
    // The texts arrive as they are: no shell expanded them, and "--" keeps a dash title a title.
    EXPECT_EQ(args, (std::vector<std::string>{"--app-name=-Inkfront", "--", "-Inkfront",
                                              "It's $HOME; `time`"}));
}

TEST(DesktopNotifierTest, ASlowProgramIsLeftRunningDetachedWhenTheNotifierEnds) {
    testsupport::TempDir dir;
    auto pidFile = dir.path() / "pid";
    auto program = dir.path() / "slow-notifier";
    // The pid goes to a ".part" file that is then renamed, so once the final name exists its
    // content is complete. exec replaces the shell with sleep under the same pid, so the number
    // goes on naming the running program.
    std::ofstream(program) << "#!/bin/sh\necho $$ > '" << pidFile.string() << ".part'\nmv '"
                           << pidFile.string() << ".part' '" << pidFile.string()
                           << "'\nexec sleep 60\n";
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    pid_t opener = 0;
    {
        DesktopNotifier notifier(dir.path() / "notifications.json", program.string());
        notifier.ScheduleOnce({"Inkfront", "Slow", 1, ""}, std::chrono::seconds(0));
        // Waits for the file and not for raisedCount(), since the program itself must be running
        // before the notifier is destroyed.
        for (int i = 0; i < 2500 && !std::filesystem::exists(pidFile); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        ASSERT_TRUE(std::filesystem::exists(pidFile));
        std::ifstream(pidFile) >> opener;
        ASSERT_GT(opener, 0);
    }
    // The notifier is gone while its program still runs, and the program is not our child
    // (nobody here has to reap it).
    EXPECT_EQ(::kill(opener, 0), 0);
    // For a child that is still running, WNOHANG would make this return 0; -1 with ECHILD means
    // the process is not a child of this one.
    EXPECT_EQ(::waitpid(opener, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
    ::kill(opener, SIGKILL);
}

TEST(DesktopNotifierTest, AProgramThatCannotStartIsReported) {
    testsupport::TempDir dir;
    auto program = dir.path() / "not-a-program";
    // Begins like an ELF binary but holds nothing that can be loaded, so it has the permission to
    // run and still cannot start. The literal is split because the E would otherwise be read as
    // another digit of the hex escape.
    std::ofstream(program) << "\x7f"
                           << "ELF broken";
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    engine::LogCapture log;
    {
        DesktopNotifier notifier(dir.path() / "notifications.json", program.string());
        notifier.ScheduleOnce({"Inkfront", "Never", 1, ""}, std::chrono::seconds(0));
        for (int i = 0; i < 2500 && notifier.raisedCount() == 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Counted after the notifier is gone: one failed start gives exactly one warning.
    EXPECT_EQ(log.CountContaining(engine::LogLevel::Warning, "could not start"), 1);
}

}  // namespace
