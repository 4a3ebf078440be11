/// The engine log: four levels, pluggable sinks. Thread safe; sinks are called under a lock.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Debug holds what only a developer wants to see: the device stand-ins' chatter (vibration,
/// notifications, the SDKs' start-up).
enum class LogLevel { Debug, Info, Warning, Error };

const char* LogLevelName(LogLevel level);
/// The level named "debug", "info", "warning" or "error"; nullopt for any other text.
std::optional<LogLevel> ParseLogLevel(std::string_view name);

class Log {
  public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);

    /// Adds a sink; returns its id for RemoveSink. The stderr sink is installed by default.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    /// Messages below this level are not written to stderr (info by default); the added sinks
    /// get every message.
    static void SetMinimumLevel(LogLevel level);
    static LogLevel MinimumLevel();
    /// Turns the default stderr sink on or off.
    static void SetStderr(bool on);
};

/// Collects every log line while alive (tests, the headless runner's error count).
class LogCapture {
  public:
    struct Line {
        LogLevel level;
        std::string text;
    };
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Line> lines() const;
    std::vector<std::string> texts(LogLevel level) const;
    int Count(LogLevel level) const;
    /// Number of lines of `level` that contain `fragment`.
    int CountContaining(LogLevel level, std::string_view fragment) const;
    bool Contains(std::string_view fragment) const;
    void Clear();

  private:
    int _sinkId;
    struct State;
    State* _state;
};

}  // namespace engine
