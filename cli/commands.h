// The subcommands of `inkfront`; each lives in a file of its own.
#pragma once

#include <CLI/CLI.hpp>
#include <functional>
#include <string>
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

/// "WxH" with both sides positive (a window size); false otherwise.
bool ParseWindowSize(const std::string& text, int& width, int& height);

void RegisterCommands(CLI::App& app, Commands& commands);
int RunSelected(CLI::App& app, Commands& commands);

}  // namespace inkfront::cli
