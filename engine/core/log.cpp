/*
 * Passes each message to stderr, subject to a switch and a minimum level, and to every added sink
 * whatever its level. One process-wide state holds these settings under a mutex that stays locked
 * while sinks run, so a sink must not call Log itself. LogCapture registers a sink that copies
 * lines into its own state, guarded by a second mutex that its queries also take.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <mutex>

namespace engine {

namespace {
struct LogState {
    std::mutex mutex;
    std::vector<std::pair<int, Log::Sink>> sinks;
    int nextId = 1;
    bool toStderr = true;
    LogLevel minimum = LogLevel::Info;
};
LogState& State() {
    // Built on first use, so code that logs during static initialisation finds it ready.
    static LogState s;
    return s;
}
}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

std::optional<LogLevel> ParseLogLevel(std::string_view name) {
    // Comparing with LogLevelName keeps the spellings in one place; the match is exact, so "Info"
    // gives nullopt.
    for (LogLevel level : {LogLevel::Debug, LogLevel::Info, LogLevel::Warning, LogLevel::Error})
        if (name == LogLevelName(level)) return level;
    return std::nullopt;
}

void Log::Write(LogLevel level, std::string_view message) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Levels compare in declaration order: with Warning as the minimum, Info is skipped and Error
    // is written.
    if (s.toStderr && level >= s.minimum) {
        std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(message.size()),
                     message.data());
    }
    for (auto& [id, sink] : s.sinks) sink(level, message);
}

int Log::AddSink(Sink sink) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Ids count up and are not handed out again after a removal.
    int id = s.nextId++;
    s.sinks.emplace_back(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.sinks, [id](auto& p) { return p.first == id; });
}

void Log::SetMinimumLevel(LogLevel level) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.minimum = level;
}

LogLevel Log::MinimumLevel() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.minimum;
}

void Log::SetStderr(bool on) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.toStderr = on;
}

struct LogCapture::State {
    mutable std::mutex mutex;
    std::vector<Line> lines;
};

LogCapture::LogCapture() : _state(new State) {
    State* st = _state;
    _sinkId = Log::AddSink([st](LogLevel level, std::string_view text) {
        std::lock_guard lock(st->mutex);
        st->lines.push_back({level, std::string(text)});
    });
}

// The sink goes first: RemoveSink waits for a Write in progress, so no call can reach the state
// once it is deleted.
LogCapture::~LogCapture() {
    Log::RemoveSink(_sinkId);
    delete _state;
}

// Returns a copy, which stays valid while other threads go on logging.
std::vector<LogCapture::Line> LogCapture::lines() const {
    std::lock_guard lock(_state->mutex);
    return _state->lines;
}

std::vector<std::string> LogCapture::texts(LogLevel level) const {
    std::lock_guard lock(_state->mutex);
    std::vector<std::string> out;
    for (auto& l : _state->lines)
        if (l.level == level) out.push_back(l.text);
    return out;
}

int LogCapture::Count(LogLevel level) const {
    std::lock_guard lock(_state->mutex);
    int n = 0;
    for (auto& l : _state->lines) n += l.level == level;
    return n;
}

// An empty fragment is found in every line, so the result then equals Count(level).
int LogCapture::CountContaining(LogLevel level, std::string_view fragment) const {
    std::lock_guard lock(_state->mutex);
    int n = 0;
    for (auto& l : _state->lines)
        n += l.level == level && l.text.find(fragment) != std::string::npos;
    return n;
}

bool LogCapture::Contains(std::string_view fragment) const {
    std::lock_guard lock(_state->mutex);
    for (auto& l : _state->lines)
        if (l.text.find(fragment) != std::string::npos) return true;
    return false;
}

void LogCapture::Clear() {
    std::lock_guard lock(_state->mutex);
    _state->lines.clear();
}

}  // namespace engine
