// Writes the manual pages of nuvar and nuvar-cli and the completions of nuvar-cli for bash, zsh
// and fish, from the help texts the programs print themselves, the calculation methods, the
// settings' names and ICU's time zones.
//   nuvar_make_manuals OUTPUT_FOLDER
// writes nuvar.1, nuvar-cli.1, nuvar-cli.bash, _nuvar-cli (zsh) and nuvar-cli.fish there.

#include "astro/methods/methods.h"
#include "cli/help_text.h"
#include "settings/setting_fields.h"

#include <unicode/strenum.h>
#include <unicode/timezone.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace nuvar;
using namespace nuvar::cli;

using Words = std::vector<std::string>;

// The separator goes only between words, so an empty list gives an empty string.
std::string joined(const Words& words, const char* separator = " ") {
    std::string text;
    for (const std::string& word : words) {
        if (!text.empty())
            text += separator;
        text += word;
    }
    return text;
}

Words methodNames() {
    // The classic method comes first, then the named methods in their own order.
    Words names{std::string(kClassicMethod)};
    for (const MethodDefinition& method : namedMethods())
        names.emplace_back(method.name);
    return names;
}

Words highLatitudeRules() {
    Words names;
    // Every integer from MethodDefault to Seasonal is taken as a rule, so the enum's rules must
    // stay contiguous and within those two ends to be listed.
    for (auto rule = static_cast<int>(HighLatitudeRule::MethodDefault);
         rule <= static_cast<int>(HighLatitudeRule::Seasonal); ++rule)
        names.emplace_back(highLatitudeRuleName(static_cast<HighLatitudeRule>(rule)));
    return names;
}

// The settings fields are listed first, then the calculation fields; duplicates between the two
// are not removed.
Words settingNames() {
    Words names;
    for (const SettingField& field : settingFields())
        names.emplace_back(field.name);
    for (const CalculationField& field : calculationFields())
        names.emplace_back(field.name);
    return names;
}

// The time zones of places ("Europe/London"), as --zone takes them.
Words zoneNames() {
    UErrorCode status = U_ZERO_ERROR;
    // Canonical location zones leave out aliases and non-place zones. The unique_ptr owns the
    // enumeration ICU returns.
    std::unique_ptr<icu::StringEnumeration> zones(icu::TimeZone::createTimeZoneIDEnumeration(
        UCAL_ZONE_TYPE_CANONICAL_LOCATION, nullptr, nullptr, status));
    Words names;
    while (U_SUCCESS(status) && zones) {
        // next returns null at the end of the list or on an error in status; both end the loop.
        const char* name = zones->next(nullptr, status);
        if (!name)
            break;
        names.emplace_back(name);
    }
    // An empty list is treated as failure too. main catches the exception and exits with 1, so no
    // completion file lacks its zones.
    if (U_FAILURE(status) || names.empty())
        throw std::runtime_error("the time zones cannot be listed");
    return names;
}

// Each word ends in "=", so the completion stops where the value is typed directly after it.
const Words kPrayerOffsets = {"fajr=", "sunrise=", "zuhr=", "asr=", "maghrib=", "isha="};
const Words kReportFormats = {"html", "csv", "ics"};

// troff: a backslash is written \e, and a line that starts with "." or "'" would be a request.
std::string roffLine(const std::string& line) {
    std::string out;
    if (!line.empty() && (line[0] == '.' || line[0] == '\''))
        out = "\\&";
    for (const char c : line) {
        if (c == '\\')
            out += "\\e";
        else if (c == '-')
            out += "\\-";
        else
            out += c;
    }
    return out;
}

// A block of text kept as it is, line for line.
std::string roffVerbatim(const std::string& text) {
    std::string out = ".nf\n";
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        out += line.empty() ? std::string(".sp\n") : roffLine(line) + '\n';
    return out + ".fi\n";
}

std::string roffHeader(const std::string& title) {
    // .TH takes the title, the section, an empty date and then a source field. The source is
    // versionText's result without its last character.
    return ".TH " + title + " 1 \"\" \"" + versionText("nuvar").substr(0, versionText("nuvar").size() - 1) +
           "\" \"User Commands\"\n";
}

// A raw string, so the troff escapes such as \fB go out unchanged; both pages append it.
const char* kFilesAndEnvironment = R"(.SH FILES
.TP
.I ~/.config/brenlo/registry.ini
the settings, shared by both programs (\fB$XDG_CONFIG_HOME\fR is followed)
.TP
.I ~/.local/share/nuvar/nuvar.db
your locations, copied from the shipped database on first use (\fB$XDG_DATA_HOME\fR is followed)
.TP
.I /usr/share/nuvar
the shipped database, sounds, pictures and help page
.SH ENVIRONMENT
.TP
.B NUVAR_PROGRAM_DIR
the folder of the program's own files, in place of the installed one
.TP
.B NUVAR_DATA_DIR
the folder of your database, in place of ~/.local/share/nuvar
.TP
.B NUVAR_REGISTRY_FILE
the settings file, in place of ~/.config/brenlo/registry.ini
)";

std::string desktopManual() {
    std::string page = roffHeader("NUVAR");
    page += ".SH NAME\nnuvar \\- prayer times, adhan and Qibla on the desktop\n";
    page += ".SH SYNOPSIS\n.B nuvar\n[\\fB\\-m\\fR] [\\fB\\-\\-help\\fR] [\\fB\\-\\-version\\fR]\n";
    page += ".SH DESCRIPTION\n" + roffVerbatim(desktopUsageText());
    // \(lq and \(rq are troff's curly quotes; "-" is written "\-" by hand here because this text
    // does not pass through roffLine.
    page += ".PP\nAt the warning and at the adhan the program also sends a desktop notification, whose "
            "\\(lqStop adhan\\(rq action stops the sound; the setting \\fBdesktopnotifications\\fR "
            "(\\fBnuvar\\-cli settings set desktopnotifications 0\\fR) turns them off.\n";
    page += kFilesAndEnvironment;
    page += ".SH SEE ALSO\n.BR nuvar\\-cli (1)\n";
    return page;
}

std::string cliManual() {
    std::string page = roffHeader("NUVAR\\-CLI");
    page += ".SH NAME\nnuvar\\-cli \\- prayer times, Qibla, Hijri date and Moon on the command line\n";
    page += ".SH SYNOPSIS\n.B nuvar\\-cli\n.I COMMAND\n[\\fIOPTIONS\\fR]\n";
    page += ".SH DESCRIPTION\n" + roffVerbatim(usageText());
    page += ".SH COMMANDS\n";
    for (const CommandHelp& command : commandHelp())
        page += ".SS " + std::string(command.name) + "\n" + roffVerbatim(commandUsageText(command));
    page += ".SH EXIT STATUS\n0 on success; 1 when the output could not be written; 2 for bad input, "
            "with one line on standard error.\n";
    // Passed through roffVerbatim, so the JSON's dashes are escaped and its lines keep their
    // breaks.
    page += ".SH EXAMPLES\nA waybar module that shows the countdown:\n" +
            roffVerbatim("\"custom/prayer\": {\n"
                         "    \"exec\": \"nuvar-cli next --watch --json\",\n"
                         "    \"return-type\": \"json\"\n"
                         "}");
    page += kFilesAndEnvironment;
    page += ".SH SEE ALSO\n.BR nuvar (1)\n";
    return page;
}

// What follows an option: the words it takes, or nothing known.
Words valuesOf(const std::string& option) {
    // An empty list means no words are known. zoneNames may throw, and the exception reaches main.
    if (option == "--method")
        return methodNames();
    if (option == "--high-lat")
        return highLatitudeRules();
    if (option == "--zone")
        return zoneNames();
    if (option == "--offset")
        return kPrayerOffsets;
    if (option == "--format")
        return kReportFormats;
    return {};
}

// Options whose value is a file.
bool takesFile(const std::string& option) {
    return option == "--output";
}

Words commandNames() {
    Words names;
    for (const CommandHelp& command : commandHelp())
        names.emplace_back(command.name);
    return names;
}

// What may follow a command's name: its options and --help; after "help", the commands.
Words wordsAfter(const CommandHelp& command) {
    // help completes only command names, not options.
    if (command.name == "help")
        return commandNames();
    Words words = commandOptions(command);
    // fishCompletion cuts the first two characters off each of these words, so each is expected to
    // start with "--".
    words.emplace_back(kCommonOptions);
    return words;
}

Words allOptions() {
    Words options;
    for (const CommandHelp& command : commandHelp()) {
        for (const std::string& option : commandOptions(command)) {
            // Options shared by several commands are kept once, in first-seen order, so each
            // option gets only one case arm in bash and zsh.
            if (std::find(options.begin(), options.end(), option) == options.end())
                options.push_back(option);
        }
    }
    return options;
}

std::string bashCompletion() {
    std::ostringstream out;
    out << "# bash completion for nuvar-cli, written at build time from its help\n"
           "_nuvar_cli() {\n"
           "    local cur prev command i\n"
           "    cur=${COMP_WORDS[COMP_CWORD]}\n"
           "    prev=${COMP_WORDS[COMP_CWORD-1]}\n"
           "    if [ \"$COMP_CWORD\" -eq 1 ]; then\n"
           "        COMPREPLY=($(compgen -W '"
        << joined(commandNames()) << " --help --version' -- \"$cur\"))\n"
        << "        return\n"
           "    fi\n"
           "    command=${COMP_WORDS[1]}\n"
           "    case $prev in\n";
    // Options with neither known values nor a file get no arm, and fall through to the command's
    // word list below.
    for (const std::string& option : allOptions()) {
        const Words values = valuesOf(option);
        if (!values.empty())
            out << "    " << option << ") COMPREPLY=($(compgen -W '" << joined(values)
                << "' -- \"$cur\")); return ;;\n";
        else if (takesFile(option))
            out << "    " << option << ") COMPREPLY=($(compgen -f -- \"$cur\")); return ;;\n";
    }
    out << "    esac\n"
           "    if [ \"$command\" = settings ] && [ \"$COMP_CWORD\" -eq 3 ] && [ \"$prev\" = set ]; then\n"
           "        COMPREPLY=($(compgen -W '"
        << joined(settingNames()) << "' -- \"$cur\"))\n"
        << "        return\n"
           "    fi\n"
           "    case $command in\n";
    for (const CommandHelp& command : commandHelp()) {
        const Words words = wordsAfter(command);
        out << "    " << command.name << ")\n";
        if (!command.subcommands.empty())
            out << "        if [ \"$COMP_CWORD\" -eq 2 ]; then COMPREPLY=($(compgen -W '"
                << command.subcommands << "' -- \"$cur\")); return; fi\n";
        out << "        COMPREPLY=($(compgen -W '" << joined(words) << "' -- \"$cur\")) ;;\n";
    }
    out << "    esac\n"
           "}\n"
           "complete -F _nuvar_cli nuvar-cli\n";
    return out.str();
}

std::string zshCompletion() {
    std::ostringstream out;
    out << "#compdef nuvar-cli\n"
           "# zsh completion for nuvar-cli, written at build time from its help\n"
           "_nuvar-cli() {\n"
           "    local -a commands\n"
           "    commands=("
        << joined(commandNames())
        << ")\n"
           "    if (( CURRENT == 2 )); then\n"
           "        compadd -- $commands --help --version\n"
           "        return\n"
           "    fi\n"
           "    case ${words[CURRENT-1]} in\n";
    for (const std::string& option : allOptions()) {
        const Words values = valuesOf(option);
        if (!values.empty())
            out << "    " << option << ") compadd -- " << joined(values) << "; return ;;\n";
        else if (takesFile(option))
            out << "    " << option << ") _files; return ;;\n";
    }
    out << "    esac\n"
           "    if [[ ${words[2]} == settings && ${words[3]} == set ]] && (( CURRENT == 4 )); then\n"
           "        compadd -- "
        << joined(settingNames())
        << "\n"
           "        return\n"
           "    fi\n"
           "    case ${words[2]} in\n";
    for (const CommandHelp& command : commandHelp()) {
        const Words words = wordsAfter(command);
        out << "    " << command.name << ")\n";
        if (!command.subcommands.empty())
            out << "        if (( CURRENT == 3 )); then compadd -- " << command.subcommands
                << "; return; fi\n";
        out << "        compadd -- " << joined(words) << " ;;\n";
    }
    out << "    esac\n"
           "}\n"
           "_nuvar-cli \"$@\"\n";
    return out.str();
}

std::string fishCompletion() {
    std::ostringstream out;
    out << "# fish completion for nuvar-cli, written at build time from its help\n"
           "complete -c nuvar-cli -f\n"
           "complete -c nuvar-cli -n __fish_use_subcommand -l version -d 'the version'\n";
    for (const CommandHelp& command : commandHelp()) {
        // The first line of the description, as fish shows it beside the name.
        std::string synopsis(command.synopsis);
        // Takes the second line of the synopsis, trims its leading spaces and cuts it at the next
        // newline. For "next\n    Shows the next prayer\n..." the result is "Shows the next
        // prayer".
        std::string description = synopsis.substr(synopsis.find('\n') + 1);
        description = description.substr(description.find_first_not_of(' '));
        description = description.substr(0, description.find('\n'));
        std::string quoted;
        for (const char c : description)
            quoted += c == '\'' ? std::string("\\'") : std::string(1, c);
        out << "complete -c nuvar-cli -n __fish_use_subcommand -a " << command.name << " -d '" << quoted
            << "'\n";
        // The condition is quoted so that fish receives it as one argument.
        const std::string when = "'__fish_seen_subcommand_from " + std::string(command.name) + "'";
        if (command.name == "help") {
            out << "complete -c nuvar-cli -n " << when << " -a '" << joined(wordsAfter(command)) << "'\n";
            continue;
        }
        if (!command.subcommands.empty())
            out << "complete -c nuvar-cli -n " << when << " -a '" << command.subcommands << "'\n";
        for (const std::string& option : wordsAfter(command)) {
            // -l takes the long name without its leading "--".
            out << "complete -c nuvar-cli -n " << when << " -l " << option.substr(2);
            const Words values = valuesOf(option);
            if (!values.empty())
                out << " -x -a '" << joined(values) << "'";
            else if (takesFile(option))
                out << " -r -F";
            out << '\n';
        }
    }
    // Unlike bash and zsh, this offers the setting names wherever both words have been seen, not
    // only in the fourth position.
    out << "complete -c nuvar-cli -n '__fish_seen_subcommand_from set; and __fish_seen_subcommand_from "
           "settings' -a '"
        << joined(settingNames()) << "'\n";
    return out.str();
}

void write(const std::string& folder, const std::string& name, const std::string& text) {
    // Binary mode keeps the "\n" line ends unchanged on every platform.
    std::ofstream file(folder + '/' + name, std::ios::binary | std::ios::trunc);
    file << text;
    // Closing flushes the file first, so a failed write shows in the stream state checked next.
    file.close();
    if (!file)
        throw std::runtime_error("cannot write " + folder + '/' + name);
}

} // namespace

// Exit codes: 2 for a wrong argument count, 1 when a page cannot be made or written, 0 when all
// five files are written.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: nuvar_make_manuals OUTPUT_FOLDER\n";
        return 2;
    }
    try {
        const std::string folder = argv[1];
        write(folder, "nuvar.1", desktopManual());
        write(folder, "nuvar-cli.1", cliManual());
        write(folder, "nuvar-cli.bash", bashCompletion());
        write(folder, "_nuvar-cli", zshCompletion());
        write(folder, "nuvar-cli.fish", fishCompletion());
    } catch (const std::exception& error) {
        std::cerr << "nuvar_make_manuals: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
