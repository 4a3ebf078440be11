// Two instances of the game on one data folder: while two processes rewrite the notification
// schedule, the window placement's kind of file (replaced whole under its lock) and append to the
// analytics record as fast as they can, a reader never finds a torn file or a torn line, and no
// writer fails. (The preferences file has its own test beside the store.)
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "engine/core/file_read.h"
#include "engine/core/log.h"
#include "engine/core/safe_file.h"
#include "services/platform/desktop_notifier.h"
#include "services/platform/json_lines_file.h"
#include "support/temp_assets.h"

namespace {

using namespace ThirdParty;

/// A text whose length and letter follow from `n`, so that a mix of two writes cannot pass.
std::string Pad(int n) {
    return std::string(500 + n % 3000, static_cast<char>('a' + n % 26));
}
bool PadMatches(const nlohmann::json& j) {
    return j.is_object() && j.contains("n") && j["n"].is_number_integer() && j.contains("pad") &&
           j["pad"] == Pad(j["n"].get<int>());
}

/// Writes every data file in a loop until killed; exits 4 when a write fails.
pid_t StartWriter(const std::filesystem::path& folder, int ready, int id) {
    const pid_t child = ::fork();
    if (child != 0) return child;
    engine::LogCapture log;
    {
        DesktopNotifier notifier(folder / "notifications.json", "");
        JsonLinesFile analytics(folder / "analytics.jsonl");
        char byte = 1;
        if (::write(ready, &byte, 1) != 1) ::_exit(3);
        for (int n = id;; n += 2) {
            notifier.ScheduleDaily({Pad(n), std::to_string(n), n, "daily"}, 19, 0);
            analytics.Append({{"n", n}, {"pad", Pad(n)}});
            const nlohmann::json window = {{"n", n}, {"pad", Pad(n)}};
            const engine::FileLock lock(folder / "window.json", engine::FileLock::Mode::Wait);
            if (!lock.held() || !engine::ReplaceFile(folder / "window.json", window.dump()).empty())
                ::_exit(4);
            if (log.Count(engine::LogLevel::Warning) > 0) ::_exit(4);
        }
    }
}

TEST(DataFilesProcessTest, ReadersBesideTwoWritingInstancesNeverSeeATornFile) {
    testsupport::TempDir dir;
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    const pid_t a = StartWriter(dir.path(), pipe[1], 0);
    const pid_t b = StartWriter(dir.path(), pipe[1], 1);
    char byte = 0;
    ASSERT_EQ(::read(pipe[0], &byte, 1), 1);
    ASSERT_EQ(::read(pipe[0], &byte, 1), 1);
    int reads = 0, torn = 0;
    // Read for two seconds of the writers' work: thousands of reads, hundreds of writes.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (std::chrono::steady_clock::now() < end) {
        for (const char* name : {"notifications.json", "window.json"}) {
            const engine::FileText file = engine::ReadFileText(dir.path() / name, 1 << 20);
            if (file.status == engine::FileText::Status::Missing) continue;
            ++reads;
            const auto j = nlohmann::json::parse(file.text, nullptr, false);
            const bool whole =
                std::string(name) == "window.json"
                    ? PadMatches(j)
                    : j.is_object() && j.contains("daily") && j["daily"].is_object() &&
                          j["daily"]["title"] ==
                              Pad(std::stoi(j["daily"]["message"].get<std::string>()));
            torn += !whole;
        }
    }
    ::kill(a, SIGKILL);
    ::kill(b, SIGKILL);
    int statusA = 0, statusB = 0;
    ::waitpid(a, &statusA, 0);
    ::waitpid(b, &statusB, 0);
    ::close(pipe[0]);
    ::close(pipe[1]);
    EXPECT_TRUE(WIFSIGNALED(statusA)) << "a writer failed: " << WEXITSTATUS(statusA);
    EXPECT_TRUE(WIFSIGNALED(statusB)) << "a writer failed: " << WEXITSTATUS(statusB);
    EXPECT_GT(reads, 1000);
    EXPECT_EQ(torn, 0);

    // Every line the two wrote is whole (a killed writer may leave its last line unfinished).
    std::ifstream record(dir.path() / "analytics.jsonl");
    std::string line;
    int lines = 0, tornLines = 0;
    std::vector<std::string> all;
    while (std::getline(record, line)) all.push_back(line);
    for (size_t i = 0; i + 2 < all.size(); ++i) {
        ++lines;
        tornLines += !PadMatches(nlohmann::json::parse(all[i], nullptr, false));
    }
    EXPECT_GT(lines, 100);
    EXPECT_EQ(tornLines, 0);
    // No temporary file is left but those of the killed writers' last saves.
    int temporaries = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        temporaries += e.path().filename().string().find(".tmp.") != std::string::npos;
    EXPECT_LE(temporaries, 4);
}

}  // namespace
