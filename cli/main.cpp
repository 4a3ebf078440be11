// The `inkfront` program: the game and its headless tools.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/log_options.h"
#include "engine/core/application.h"

namespace {

/// The program's own options (the log's) that may stand before a command.
size_t SkipProgramOptions(const std::vector<std::string>& args) {
    size_t i = 0;
    while (i < args.size()) {
        const std::string& a = args[i];
        if (a == "--log-level")
            i += 2;
        else if (a.starts_with("--log-level=") || a == "-q" || a == "--quiet" || a == "-v" ||
                 a == "--verbose")
            i += 1;
        else
            break;
    }
    return i;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Inkfront: draw your army onto the battlefield and bring down the enemy castle.",
                 "inkfront"};
    app.set_version_flag("--version", std::string("inkfront ") + INKFRONT_VERSION);
    app.require_subcommand(0, 1);
    // The program's options (--version, the log's) also stand after a command.
    app.fallthrough();
    // One line for a refused command line; --help says the rest.
    app.failure_message([](const CLI::App* program, const CLI::Error& e) {
        std::string who = "inkfront";
        for (const CLI::App* command : program->get_subcommands()) who += " " + command->get_name();
        return who + ": " + e.what() + "\n";
    });
    app.footer(
        "Without a command the game starts, and play's options may stand alone: "
        "inkfront --stage 3 (see inkfront play --help).");
    inkfront::cli::LogOptions log;
    inkfront::cli::AddLogOptions(app, log);
    inkfront::cli::Commands commands;
    inkfront::cli::RegisterCommands(app, commands);
    // The game is the default command, options and all: `inkfront --stage 3` is
    // `inkfront play --stage 3`, as `./play --stage 3` promises.
    std::vector<std::string> args(argv + 1, argv + argc);
    const size_t first = SkipProgramOptions(args);
    if (first < args.size() && args[first].starts_with('-') && args[first] != "-h" &&
        args[first] != "--help" && args[first] != "--version")
        args.insert(args.begin() + static_cast<long>(first), "play");
    std::reverse(args.begin(), args.end());  // the order CLI11 takes a vector in
    try {
        app.parse(args);
    } catch (const CLI::ParseError& e) {
        // --help and --version end here too, with 0; any refused command line gives 2, as the
        // subcommands do for input they refuse.
        return app.exit(e) == 0 ? 0 : 2;
    }
    if (!inkfront::cli::ApplyLogOptions(log, inkfront::cli::OpensWindow(app))) return 2;
    return inkfront::cli::RunSelected(app, commands);
}
