// The command line as data, read from the parser's own table: the manual page and the shell
// completions are written from it, so they say what --help says.
#pragma once

#include <CLI/CLI.hpp>
#include <string>
#include <vector>

namespace inkfront::cli {

struct OptionEntry {
    /// "--stage", or "-q" and "--quiet"; a positional's name alone ("file").
    std::vector<std::string> names;
    /// What stands for the value ("INT", "TEXT"), empty for a flag.
    std::string value;
    /// The words the value may be, when it is one of a set.
    std::vector<std::string> choices;
    std::string description;
    bool positional = false;
    /// A folder rather than a file is named (--data-dir).
    bool folder = false;
};

struct CommandEntry {
    std::string name;
    std::string description;
    std::vector<OptionEntry> options;
};

/// The options of `command` itself, without --help.
std::vector<OptionEntry> OptionsOf(const CLI::App& command);
/// Every command of the program, in the order of --help.
std::vector<CommandEntry> CommandsOf(const CLI::App& app);

}  // namespace inkfront::cli
