// The `inkfront` program: the game and its headless tools.
#include <CLI/CLI.hpp>

#include <cstdio>

#include "cli/commands.h"
#include "engine/core/application.h"

int main(int argc, char** argv) {
    CLI::App app{"Inkfront: draw your army onto the battlefield and bring down the enemy castle.",
                 "inkfront"};
    app.set_version_flag("--version", std::string("inkfront ") + INKFRONT_VERSION);
    app.require_subcommand(0, 1);
    inkfront::cli::Commands commands;
    inkfront::cli::RegisterCommands(app, commands);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help and --version end here too, with 0; any refused command line gives 2, as the
        // subcommands do for input they refuse.
        return app.exit(e) == 0 ? 0 : 2;
    }
    return inkfront::cli::RunSelected(app, commands);
}
