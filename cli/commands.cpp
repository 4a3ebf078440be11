#include "cli/commands.h"

#include <filesystem>
#include <iostream>

namespace inkfront::cli {

void AddValidateCommand(CLI::App& app, Commands& commands);
void AddSimCommand(CLI::App& app, Commands& commands);
void AddReplayCommand(CLI::App& app, Commands& commands);
void AddBalanceCommand(CLI::App& app, Commands& commands);
void AddPlayCommand(CLI::App& app, Commands& commands);
void AddManualCommand(CLI::App& app, Commands& commands);
void AddCompletionCommand(CLI::App& app, Commands& commands);

namespace {

/// An empty value is never a value: `--seed ''` is refused, not taken as 0 or as not given.
CLI::Validator NonEmpty() {
    return CLI::Validator(
        [](std::string& text) {
            return text.empty() ? std::string("wants a value, got \"\"") : std::string();
        },
        "");
}

void RefuseEmptyValues(CLI::App& app) {
    for (CLI::Option* option : app.get_options())
        if (option->get_items_expected_min() > 0) option->check(NonEmpty());
    for (CLI::App* command : app.get_subcommands({})) RefuseEmptyValues(*command);
}

}  // namespace

void RegisterCommands(CLI::App& app, Commands& commands) {
    AddValidateCommand(app, commands);
    AddSimCommand(app, commands);
    AddReplayCommand(app, commands);
    AddBalanceCommand(app, commands);
    AddManualCommand(app, commands);
    AddCompletionCommand(app, commands);
    // Registered last: with no subcommand the game starts.
    AddPlayCommand(app, commands);
    RefuseEmptyValues(app);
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

bool OpensWindow(const CLI::App& app) {
    for (const CLI::App* command : app.get_subcommands())
        if (command->get_name() != "play") return false;
    return true;
}

}  // namespace inkfront::cli
