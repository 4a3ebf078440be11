/*
 * Adds timestamped JSON records to the end of a text file, opening it anew for each record. Append
 * builds the whole line first and takes the process-wide lock only to write it, so lines from
 * different JsonLinesFile objects stay whole.
 */
#include "services/platform/json_lines_file.h"

#include <fmt/format.h>

#include <chrono>
#include <ctime>
#include <fstream>
#include <mutex>

#include "engine/core/log.h"
#include "engine/core/prefs.h"

namespace ThirdParty {

namespace {

constexpr const char* kRecordFileName = "analytics.jsonl";

// One lock for every writer: the services share one file and lines must not interleave.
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
    // Replaces a "time" member the caller may have set; the caller's own record is a copy apart.
    record["time"] = UtcTimestamp();
    std::string line = record.dump() + "\n";
    std::lock_guard lock(WriteMutex());
    std::error_code ec;
    // The error code is dropped because a missing folder shows up below as a failed write.
    std::filesystem::create_directories(_file.parent_path(), ec);
    std::ofstream out(_file, std::ios::app | std::ios::binary);
    out << line;
    // Without the flush a write error could stay hidden in the buffer until after the test.
    out.flush();
    if (!out && !_reportedFailure) {
        _reportedFailure = true;
        engine::Log::Warning("could not write " + _file.string());
    }
}

}  // namespace ThirdParty
