/*
 * Registers the log's options on the program and later boils them down to one level name, which is
 * set in the engine's log and written back to the environment. The parse fills a LogOptions that
 * the caller owns, so that object must outlive it, and the level is applied after the parse.
 */
#include "cli/log_options.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/log.h"

namespace inkfront::cli {

namespace {
constexpr const char* kVariable = "INKFRONT_LOG_LEVEL";
}

void AddLogOptions(CLI::App& app, LogOptions& options) {
    auto* level = app.add_option("--log-level", options.level,
                                 "What the log shows on stderr: error, warning, info or debug "
                                 "(default: warning, info for the window; or INKFRONT_LOG_LEVEL)")
                      ->check(CLI::IsMember({"error", "warning", "info", "debug"}));
    auto* quiet =
        app.add_flag("-q,--quiet", options.quiet, "Only errors in the log (--log-level error)")
            ->excludes(level);
    app.add_flag("-v,--verbose", options.verbose, "Everything in the log (--log-level debug)")
        ->excludes(level)
        ->excludes(quiet);
}

bool ApplyLogOptions(const LogOptions& options, bool window) {
    std::string name = options.level;
    if (options.quiet) name = "error";
    if (options.verbose) name = "debug";
    if (name.empty()) {
        // Read only when no option named a level, so a bad value does not stop a run that has one:
        // with INKFRONT_LOG_LEVEL=loud, -q still gives error.
        const char* variable = std::getenv(kVariable);
        if (variable) {
            name = variable;
            if (!engine::ParseLogLevel(name)) {
                std::fprintf(stderr,
                             "inkfront: %s=\"%s\" is no log level (error, warning, info, debug)\n",
                             kVariable, variable);
                return false;
            }
        }
    }
    if (name.empty()) name = window ? "info" : "warning";
    // The dereference relies on the name being a known level by now, through the option's check, a
    // flag, the test above or the default.
    engine::Log::SetMinimumLevel(*engine::ParseLogLevel(name));
    // A balance run's children log as their parent does.
    setenv(kVariable, name.c_str(), 1);
    return true;
}

}  // namespace inkfront::cli
