// `inkfront manual`: the manual page inkfront(6), written from the command line's own table.
#include <iostream>
#include <sstream>

#include "cli/commands.h"
#include "cli/option_table.h"

namespace inkfront::cli {

namespace {

/// Text as roff prints it: backslashes and dashes escaped, no line taken for a request.
std::string Roff(const std::string& text) {
    std::string out;
    // Each character is judged once and its escape goes straight to out, so the backslash put
    // before a dash is not escaped again: "a\b-c" comes out as "a\eb\-c".
    for (char c : text) {
        if (c == '\\')
            out += "\\e";
        else if (c == '-')
            out += "\\-";
        else
            out += c;
    }
    // In roff a line that begins with a dot or an apostrophe is a request. The zero-width \& in
    // front hides it and prints nothing: ".5" becomes "\&.5".
    if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
    return out;
}

// Writes one tagged paragraph per option: .TP takes the next line as the tag and what follows as
// the indented body, so all the names have to stand on one line.
void WriteOptions(std::ostream& out, const std::vector<OptionEntry>& options) {
    for (const OptionEntry& o : options) {
        out << ".TP\n";
        std::string names;
        for (const std::string& n : o.names) names += (names.empty() ? "" : ", ") + Roff(n);
        // A positional's name already stands for its value, so it is set in italics with nothing
        // after it; an option is bold, with its value's placeholder in italics.
        if (o.positional)
            out << "\\fI" << names << "\\fR\n";
        else
            out << "\\fB" << names << "\\fR" << (o.value.empty() ? "" : " \\fI" + o.value + "\\fR")
                << "\n";
        out << Roff(o.description) << "\n";
    }
}

// The fixed text here is roff already, its dashes escaped by hand; the footer and the descriptions
// come from the parser as plain text and go through Roff.
std::string Manual(const CLI::App& app) {
    std::ostringstream out;
    out << ".TH INKFRONT 6 \"\" \"inkfront " << INKFRONT_VERSION << "\" \"Games\"\n"
        << ".SH NAME\n"
        << "inkfront \\- draw your army onto the battlefield and bring down the enemy castle\n"
        << ".SH SYNOPSIS\n"
        << ".B inkfront\n"
        << "[\\fIoptions\\fR]\n"
        << ".br\n"
        << ".B inkfront\n"
        << "\\fIcommand\\fR [\\fIoptions\\fR]\n"
        << ".SH DESCRIPTION\n"
        << "Inkfront is a single\\-player battle game: pick a kind of force and drag across the "
           "battlefield to draw it onto the field, and bring down the enemy castle. Every level "
           "also runs headless, for a bot that plays it, exact replays and balance runs.\n"
        << ".PP\n"
        << Roff(app.get_footer()) << "\n"
        << ".SH OPTIONS\n"
        << "These stand before or after a command.\n";
    WriteOptions(out, OptionsOf(app));
    out << ".SH COMMANDS\n";
    for (const CommandEntry& c : CommandsOf(app)) {
        // The full stop is added here, so a command's description is registered without one.
        out << ".SS \"inkfront " << c.name << "\"\n" << Roff(c.description) << ".\n";
        WriteOptions(out, c.options);
    }
    out << ".SH ENVIRONMENT\n"
        << ".TP\n\\fBINKFRONT_LOG_LEVEL\\fR\n"
        << "The log level when no option gives one: error, warning, info or debug.\n"
        << ".TP\n\\fBINKFRONT_DATA_DIR\\fR\n"
        << "The folder of the preferences and the other user data, as \\fB\\-\\-data\\-dir\\fR.\n"
        << ".SH FILES\n"
        << ".TP\n\\fI$XDG_DATA_HOME/inkfront\\fR\n"
        << "Preferences, the analytics events, the daily reminder, the window's placement and "
           "screenshots (usually \\fI~/.local/share/inkfront\\fR). Headless commands write "
           "none of them there.\n"
        << ".SH \"EXIT STATUS\"\n"
        << "0 when the command did its work, 1 when it failed (a replay whose hashes differ, a "
           "run that failed to run, a file that cannot be written), 2 for a command line or an "
           "input it refuses, with one line on stderr.\n";
    return out.str();
}

}  // namespace

void AddManualCommand(CLI::App& app, Commands& commands) {
    auto* cmd = app.add_subcommand("manual", "Print the manual page inkfront(6) as roff");
    // The page is built when the command runs, so commands registered after this one are in it
    // too. The callback holds app by reference: app must outlive the entry.
    commands.entries.push_back({cmd, [&app] {
                                    std::cout << Manual(app);
                                    return 0;
                                }});
}

}  // namespace inkfront::cli
