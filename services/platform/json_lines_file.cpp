#include "services/platform/json_lines_file.h"

#include <fmt/format.h>

#include <chrono>
#include <ctime>
#include <mutex>

#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/safe_file.h"

namespace ThirdParty {

namespace {

constexpr const char* kRecordFileName = "analytics.jsonl";

// One lock for every writer of this process: the services share one file.
std::mutex& WriteMutex() {
    static std::mutex m;
    return m;
}

}  // namespace

std::filesystem::path ServiceRecordFile() {
    return engine::UserDataDir() / kRecordFileName;
}

std::string UtcTimestamp() {
    using namespace std::chrono;
    // Seconds and milliseconds both come from this one reading, so they cannot disagree across a
    // second's edge.
    auto now = system_clock::now();
    std::time_t seconds = system_clock::to_time_t(now);
    auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", utc.tm_year + 1900,
                       utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, millis);
}

void JsonLinesFile::Append(nlohmann::json record) {
    record["time"] = UtcTimestamp();
    std::string line = record.dump() + "\n";
    // The mutex orders this process's writers; the file's own lock, the processes.
    std::lock_guard lock(WriteMutex());
    const std::string problem = engine::AppendLocked(_file, line);
    if (!problem.empty() && !_reportedFailure) {
        _reportedFailure = true;
        engine::Log::Warning("could not write " + _file.string() + ": " + problem);
    }
}

}  // namespace ThirdParty
