// `inkfront completion bash|zsh`: the shell's completion of the command line, written from the
// command line's own table.
#include <iostream>
#include <memory>
#include <sstream>

#include "cli/commands.h"
#include "cli/option_table.h"

namespace inkfront::cli {

namespace {

// The separator goes in front of a word once there is text before it, so none leads or trails:
// "-q" and "--quiet" with "|" give "-q|--quiet", which is a ready case pattern. An empty list
// gives an empty string.
std::string Joined(const std::vector<std::string>& words, const std::string& between = " ") {
    std::string out;
    for (const std::string& w : words) out += (out.empty() ? "" : between) + w;
    return out;
}

/// The `case "$prev"` arms that complete an option's value: its choices, a folder or a file.
void BashValueArms(std::ostream& out, const std::vector<OptionEntry>& options) {
    for (const OptionEntry& o : options) {
        // A positional has no name for $prev to match, and after an option that takes no value the
        // next word is completed as usual, so neither gets an arm.
        if (o.positional || o.value.empty()) continue;
        // The order decides: fixed choices win over a folder, and a folder over the plain file
        // names that any other TEXT value gets.
        std::string how = !o.choices.empty()  ? "-W '" + Joined(o.choices) + "'"
                          : o.folder          ? std::string("-d")
                          : o.value == "TEXT" ? std::string("-f")
                                              : std::string();
        out << "    " << Joined(o.names, "|") << ")\n";
        // Both kinds of arm return from _inkfront, so the option words further down are never
        // mixed into the completion of a value.
        if (how.empty())
            out << "      return ;;\n";  // a number: nothing to offer
        else
            out << "      COMPREPLY=($(compgen " << how << " -- \"$cur\")); return ;;\n";
    }
}

std::string OptionWords(const std::vector<OptionEntry>& options) {
    std::vector<std::string> words{"--help"};
    for (const OptionEntry& o : options)
        if (!o.positional) words.insert(words.end(), o.names.begin(), o.names.end());
    return Joined(words);
}

// The script first looks for the command, the first word before the cursor that equals a command
// name, and then completes by $prev and by that command. With `inkfront replay --w` cmd is replay,
// and its option words are matched against --w.
std::string Bash(const CLI::App& app) {
    const auto commands = CommandsOf(app);
    const auto program = OptionsOf(app);
    std::vector<std::string> names;
    for (const CommandEntry& c : commands) names.push_back(c.name);
    std::ostringstream out;
    out << "# bash completion for inkfront, written by `inkfront completion bash`\n"
        << "_inkfront() {\n"
        << "  local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]} cmd= i\n"
        << "  for ((i = 1; i < COMP_CWORD; i++)); do\n"
        << "    case ${COMP_WORDS[i]} in " << Joined(names, "|") << ") ;; *) continue ;; esac\n"
        << "    cmd=${COMP_WORDS[i]}; break\n"
        << "  done\n"
        << "  case $prev in\n";
    // These arms stand outside the command's case because the program's options may come before or
    // after a command.
    BashValueArms(out, program);
    out << "  esac\n"
        << "  local words\n"
        << "  case $cmd in\n";
    for (const CommandEntry& c : commands) {
        out << "    " << c.name << ")\n"
            << "      case $prev in\n";
        BashValueArms(out, c.options);
        out << "      esac\n"
            << "      words=\"" << OptionWords(c.options) << "\"\n";
        bool takesFile = false;
        for (const OptionEntry& o : c.options) takesFile |= o.positional;
        // A word that starts with a dash falls through to the option words; any other is completed
        // as a file name and ends the function there.
        if (takesFile)
            out << "      [[ $cur != -* ]] && { COMPREPLY=($(compgen -f -- \"$cur\")); return; }\n";
        out << "      ;;\n";
    }
    // No command typed yet: the command names are offered, and the line below adds the program's
    // options in either case.
    out << "    *) words=\"" << Joined(names) << "\" ;;\n"
        << "  esac\n"
        << "  COMPREPLY=($(compgen -W \"$words " << OptionWords(program) << "\" -- \"$cur\"))\n"
        << "}\n"
        << "complete -o filenames -F _inkfront inkfront\n";
    return out.str();
}

/// A description as zsh's _arguments takes it inside [...].
std::string ZshText(const std::string& text) {
    std::string out;
    for (char c : text) {
        // Brackets and colons separate the parts of a zsh spec, so inside a description they need
        // a backslash, as does the backslash itself.
        if (c == '[' || c == ']' || c == ':' || c == '\\') out += '\\';
        // The text lands inside single quotes, where a quote can't be escaped: it closes the
        // string, adds a quoted quote and opens it again, so play's becomes play'\''s.
        if (c == '\'')
            out += "'\\''";
        else
            out += c;
    }
    return out;
}

void ZshSpecs(std::ostream& out, const std::vector<OptionEntry>& options) {
    for (const OptionEntry& o : options) {
        // The lone space is an action that offers nothing: the option still takes its value, a
        // number for instance, but zsh suggests none.
        std::string action = !o.choices.empty()                  ? "(" + Joined(o.choices) + ")"
                             : o.folder                          ? "_files -/"
                             : o.value == "TEXT" || o.positional ? "_files"
                                                                 : " ";
        if (o.positional) {
            out << "    ':" << o.names[0] << ":" << action << "' \\\n";
            continue;
        }
        // Each name gets a spec of its own, so short and long forms both appear with the same
        // description.
        for (const std::string& n : o.names) {
            out << "    '" << n << "[" << ZshText(o.description) << "]";
            if (!o.value.empty()) out << ":" << o.value << ":" << action;
            out << "' \\\n";
        }
    }
}

std::string Zsh(const CLI::App& app) {
    std::ostringstream out;
    out << "#compdef inkfront\n"
        << "# zsh completion for inkfront, written by `inkfront completion zsh`\n"
        << "_inkfront() {\n"
        << "  local -a commands=(\n";
    for (const CommandEntry& c : CommandsOf(app))
        out << "    '" << c.name << ":" << ZshText(c.description) << "'\n";
    out << "  )\n"
        << "  local -a program=(\n";
    // ZshSpecs ends its lines in a backslash for use as arguments of one call, so the text is
    // collected here first and the backslashes are cut before it goes into the array.
    std::ostringstream program;
    ZshSpecs(program, OptionsOf(app));
    std::string specs = program.str();
    // Array elements, not continued lines.
    for (size_t at; (at = specs.find(" \\\n")) != std::string::npos;) specs.replace(at, 3, "\n");
    out << specs << "  )\n"
        << "  _arguments -s $program ':command:->command' '*::options:->options'\n"
        << "  case $state in\n"
        << "    command) _describe command commands ;;\n"
        << "    options)\n"
        << "      case ${words[1]} in\n";
    // The '*::' spec above narrows words to what follows the program's options, which is why the
    // script finds the command in words[1].
    for (const CommandEntry& c : CommandsOf(app)) {
        out << "        " << c.name << ")\n"
            << "          _arguments -s $program \\\n";
        // The last spec also ends in a backslash, so the ;; written next joins that line and
        // closes the arm.
        ZshSpecs(out, c.options);
        out << "            ;;\n";
    }
    out << "      esac ;;\n"
        << "  esac\n"
        << "}\n"
        << "_inkfront \"$@\"\n";
    return out.str();
}

}  // namespace

void AddCompletionCommand(CLI::App& app, Commands& commands) {
    auto* cmd = app.add_subcommand("completion", "Print the completion of inkfront for a shell");
    // Shared because the option writes into this string during the parse and the entry reads it
    // later, after this function has returned.
    auto shell = std::make_shared<std::string>();
    cmd->add_option("shell", *shell, "bash or zsh")
        ->required()
        ->check(CLI::IsMember({"bash", "zsh"}));
    // The app is held by reference and its table is read when the command runs, so commands
    // registered after this one are included too. The app must outlive the entries.
    commands.entries.push_back({cmd, [&app, shell] {
                                    std::cout << (*shell == "bash" ? Bash(app) : Zsh(app));
                                    return 0;
                                }});
}

}  // namespace inkfront::cli
