/// Appends JSON objects, one a line, to a file in the user's data folder: the desktop record of
/// analytics events and of the social and attribution starts. Thread safe.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace ThirdParty {

/// The file the desktop services record into: analytics.jsonl in engine::UserDataDir().
std::filesystem::path ServiceRecordFile();

/// Now, as UTC text with milliseconds ("2024-03-14T17:07:09.123Z").
std::string UtcTimestamp();

class JsonLinesFile {
  public:
    explicit JsonLinesFile(std::filesystem::path file) : _file(std::move(file)) {}
    /// Appends `record` with a "time" member added; a failure to write is logged once.
    void Append(nlohmann::json record);
    const std::filesystem::path& file() const { return _file; }

  private:
    std::filesystem::path _file;
    bool _reportedFailure = false;
};

}  // namespace ThirdParty
