#include "cli/commands.h"

#include <filesystem>
#include <iostream>
#include <string>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "game/flow/asset_check.h"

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

namespace {

/// What `inkfront validate` refuses, the game refuses too: each line it would print goes to
/// standard error, and the command ends with status 2 before anything plays.
bool AssetsRefused(const std::string& command) {
    const std::filesystem::path root = engine::AssetRoot();
    std::error_code ec;
    if (!std::filesystem::is_directory(root, ec)) {
        std::cerr << "inkfront " << command << ": " << root.string() << ": not a folder of assets"
                  << (ec ? " (" + ec.message() + ")" : std::string()) << "\n";
        return true;
    }
    const engine::LogLevel level = engine::Log::MinimumLevel();
    engine::Log::SetMinimumLevel(engine::LogLevel::Error);
    const HC::AssetCheck check = HC::CheckAssets();
    engine::Log::SetMinimumLevel(level);
    for (const std::string& line : check.problems) std::cerr << line << "\n";
    return !check.problems.empty();
}

}  // namespace

int RunSelected(CLI::App& app, Commands& commands) {
    for (auto& e : commands.entries) {
        if (!e.command->parsed()) continue;
        const std::string name = e.command->get_name();
        // A path the system refuses (too long, not a folder) is bad input: one line, status 2.
        try {
            if (name != "validate" && AssetsRefused(name)) return 2;
            return e.run();
        } catch (const std::filesystem::filesystem_error& error) {
            std::cerr << "inkfront " << name << ": " << error.what() << "\n";
            return 2;
        }
    }
    (void)app;
    if (!commands.fallback) return 0;
    if (AssetsRefused("play")) return 2;
    return commands.fallback();
}

bool OpensWindow(const CLI::App& app) {
    for (const CLI::App* command : app.get_subcommands())
        if (command->get_name() != "play") return false;
    return true;
}

}  // namespace inkfront::cli
