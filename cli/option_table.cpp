/*
 * Turns the parser's registered options and commands into plain entries. CommandsOf walks the
 * subcommands and calls OptionsOf for each; OptionsOf can also be given the program itself, for
 * its global options. ChoicesIn picks the allowed words out of the type text that CLI11 builds.
 */
#include "cli/option_table.h"

namespace inkfront::cli {

namespace {

/// "TEXT:{person,bot}" gives person and bot.
std::vector<std::string> ChoicesIn(const std::string& typeName) {
    std::vector<std::string> out;
    const auto open = typeName.find('{'), close = typeName.find('}');
    if (open == std::string::npos || close == std::string::npos || close < open) return out;
    std::stringstream words(typeName.substr(open + 1, close - open - 1));
    for (std::string word; std::getline(words, word, ',');) out.push_back(word);
    return out;
}

}  // namespace

std::vector<OptionEntry> OptionsOf(const CLI::App& command) {
    std::vector<OptionEntry> out;
    for (const CLI::Option* option : command.get_options()) {
        if (option == command.get_help_ptr()) continue;
        OptionEntry entry;
        entry.positional = option->get_positional();
        if (entry.positional) {
            entry.names = {option->get_name()};
        } else {
            for (const std::string& s : option->get_snames()) entry.names.push_back("-" + s);
            for (const std::string& l : option->get_lnames()) entry.names.push_back("--" + l);
        }
        // A flag expects no items and keeps an empty value. "TEXT:{person,bot}" gives the value
        // "TEXT"; a type without a colon is taken whole, since find then returns npos.
        if (option->get_items_expected_min() > 0) {
            const std::string type = option->get_type_name();
            entry.value = type.substr(0, type.find(':'));
            entry.choices = ChoicesIn(type);
        }
        entry.description = option->get_description();
        // Long names were added after the short ones, so the last is a long name where there is
        // one.
        entry.folder = entry.names.back().ends_with("-dir");
        out.push_back(std::move(entry));
    }
    return out;
}

std::vector<CommandEntry> CommandsOf(const CLI::App& app) {
    std::vector<CommandEntry> out;
    // Without a filter CLI11 gives the commands parsed on this run; one that accepts everything
    // gives all those registered.
    for (const CLI::App* command : app.get_subcommands([](const CLI::App*) { return true; }))
        out.push_back({command->get_name(), command->get_description(), OptionsOf(*command)});
    return out;
}

}  // namespace inkfront::cli
