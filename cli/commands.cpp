#include "cli/commands.h"

#include <iostream>

namespace inkfront::cli {

void AddValidateCommand(CLI::App& app, Commands& commands);

void RegisterCommands(CLI::App& app, Commands& commands) {
    AddValidateCommand(app, commands);
    commands.fallback = [&app] {
        std::cout << app.help();
        return 0;
    };
}

int RunSelected(CLI::App& app, Commands& commands) {
    for (auto& e : commands.entries)
        if (e.command->parsed()) return e.run();
    (void)app;
    return commands.fallback ? commands.fallback() : 0;
}

}  // namespace inkfront::cli
