// The subcommands of `inkfront`; each lives in a file of its own.
#pragma once

#include <CLI/CLI.hpp>
#include <functional>
#include <vector>

namespace inkfront::cli {

struct Commands {
    struct Entry {
        CLI::App* command;
        std::function<int()> run;
    };
    std::vector<Entry> entries;
    /// Runs when no subcommand is given.
    std::function<int()> fallback;
};

/// Adds every command; every option that takes a value refuses an empty one.
void RegisterCommands(CLI::App& app, Commands& commands);
int RunSelected(CLI::App& app, Commands& commands);
/// Whether the parsed command line is the game for a person (play, or no command at all).
bool OpensWindow(const CLI::App& app);

}  // namespace inkfront::cli
