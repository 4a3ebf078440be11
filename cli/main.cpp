// The `inkfront` program: the game and its headless tools.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "engine/core/application.h"

int main(int argc, char** argv) {
    CLI::App app{"Inkfront: draw your army onto the battlefield and bring down the enemy castle.",
                 "inkfront"};
    app.set_version_flag("--version", std::string("inkfront ") + INKFRONT_VERSION);
    app.require_subcommand(0, 1);
    app.footer(
        "Without a command the game starts, and play's options may stand alone: "
        "inkfront --stage 3 (see inkfront play --help).");
    inkfront::cli::Commands commands;
    inkfront::cli::RegisterCommands(app, commands);
    // The game is the default command, options and all: `inkfront --stage 3` is
    // `inkfront play --stage 3`, as `./play --stage 3` promises.
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && args[0].starts_with('-') && args[0] != "-h" && args[0] != "--help" &&
        args[0] != "--version")
        args.insert(args.begin(), "play");
    std::reverse(args.begin(), args.end());  // the order CLI11 takes a vector in
    try {
        app.parse(args);
    } catch (const CLI::ParseError& e) {
        // --help and --version end here too, with 0; any refused command line gives 2, as the
        // subcommands do for input they refuse.
        return app.exit(e) == 0 ? 0 : 2;
    }
    return inkfront::cli::RunSelected(app, commands);
}
