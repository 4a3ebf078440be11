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

void RegisterCommands(CLI::App& app, Commands& commands);
int RunSelected(CLI::App& app, Commands& commands);

}  // namespace inkfront::cli
