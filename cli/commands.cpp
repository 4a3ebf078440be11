#include "cli/commands.h"

#include <filesystem>
#include <iostream>

namespace inkfront::cli {

void AddValidateCommand(CLI::App& app, Commands& commands);
void AddSimCommand(CLI::App& app, Commands& commands);
void AddReplayCommand(CLI::App& app, Commands& commands);
void AddBalanceCommand(CLI::App& app, Commands& commands);
void AddPlayCommand(CLI::App& app, Commands& commands);

void RegisterCommands(CLI::App& app, Commands& commands) {
    AddValidateCommand(app, commands);
    AddSimCommand(app, commands);
    AddReplayCommand(app, commands);
    AddBalanceCommand(app, commands);
    // Registered last: with no subcommand the game starts.
    AddPlayCommand(app, commands);
}

int RunSelected(CLI::App& app, Commands& commands) {
    for (auto& e : commands.entries) {
        if (!e.command->parsed()) continue;
        // A path the system refuses (too long, not a folder) is bad input: one line, status 2.
        try {
            return e.run();
        } catch (const std::filesystem::filesystem_error& error) {
            std::cerr << "inkfront " << e.command->get_name() << ": " << error.what() << "\n";
            return 2;
        }
    }
    (void)app;
    return commands.fallback ? commands.fallback() : 0;
}

}  // namespace inkfront::cli
