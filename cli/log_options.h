// The options every command takes for its log on stderr: --log-level, -q, -v, and the
// INKFRONT_LOG_LEVEL variable behind them.
#pragma once

#include <CLI/CLI.hpp>
#include <string>

namespace inkfront::cli {

struct LogOptions {
    std::string level;
    bool quiet = false;
    bool verbose = false;
};

/// Adds the options to the program itself; with fallthrough they also stand after a command.
void AddLogOptions(CLI::App& app, LogOptions& options);

/// Sets the engine log's level for this run and for the child processes it starts: the option
/// given, else INKFRONT_LOG_LEVEL, else warnings for a headless command and information for the
/// window. False, after one line on stderr, for an unknown level.
bool ApplyLogOptions(const LogOptions& options, bool window);

}  // namespace inkfront::cli
