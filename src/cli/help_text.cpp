/*
 * Keeps the help of nuvar-cli and nuvar as string constants: one synopsis per command, plus the
 * shared blocks that explain LOCATION, the twilight angles and METHOD. usageText joins the blocks
 * and every synopsis into the full help. commandOptions scans a synopsis for its "--name" words
 * and expands LOCATION and METHOD into the options of their blocks.
 * answerDesktopInformationRequest answers the desktop program's --help and --version on stdout.
 */
#include "cli/help_text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <iostream>

namespace nuvar::cli {

namespace {

// A synopsis that names LOCATION or METHOD takes its options from kLocation or kMethod through
// commandOptions. An option added to one of these texts therefore reaches every command that names
// the word.
constexpr std::string_view kLocation =
    "LOCATION is --lat D --lon D (--tz TEXT | --zone NAME) [--msl M] [--hanafi]\n"
    "  or --city-id N, or --city \"NAME[, REGION[, COUNTRY]]\", or nothing for the current location,\n"
    "  each with [--tz TEXT | --zone NAME] [--msl M] [--hanafi]\n"
    "  (degrees north and east positive; TEXT is a fixed offset in hours east of UTC, \"5:30\" reads\n"
    "   as 5.3; NAME is a time zone such as Europe/London, whose daylight saving is followed;\n"
    "   a city of the database follows its own zone while the setting followdaylightsaving is on;\n"
    "   M is metres above sea level; --hanafi shows the Hanafi Asr)\n";
constexpr std::string_view kTwilight =
    "Twilight angles come from the settings (18 degrees unless changed); --fajr-angle and --isha-angle "
    "override them\n  (whole degrees from 1 to 29).\n";
constexpr std::string_view kMethod =
    "METHOD is [--method NAME] [--high-lat RULE] [--offset PRAYER=MIN]... on top of the stored\n"
    "  method (classic unless changed; see \"nuvar-cli methods\"); PRAYER is fajr, sunrise, zuhr, asr,\n"
    "  maghrib or isha, MIN from -30 to 30.\n";

// Besides the commands of commands.cpp's table, this list has a "help" row, which that table
// lacks. The third field holds the subcommand words separated by spaces, or is empty.
const std::array kCommands = {
    CommandHelp{
        "times",
        "times LOCATION [--at \"YYYY-MM-DD HH:MM\" | --date YYYY-MM-DD] [--fajr-angle N] [--isha-angle N] "
        "[METHOD] [--json]\n    the day's prayer times (default: now)",
        ""},
    CommandHelp{"year",
                "year LOCATION [--year YYYY] [--fajr-angle N] [--isha-angle N] [METHOD] [--csv]\n"
                "    366 days of prayer times from 1 January, as CSV",
                ""},
    CommandHelp{
        "next",
        "next LOCATION [--at \"YYYY-MM-DD HH:MM\" | --watch] [--fajr-angle N] [--isha-angle N] [METHOD] "
        "[--json]\n"
        "    the countdown to the next prayer; --json gives the object status bars read (text,\n"
        "    tooltip, and class \"soon\" within the warning minutes, else \"later\"); --watch prints\n"
        "    a line each minute, and at once when the clock jumps, until interrupted",
        ""},
    CommandHelp{"qibla", "qibla --lat D --lon D\n    the direction of the Qibla", ""},
    CommandHelp{
        "hijri",
        "hijri [--date YYYY-MM-DD] [--adjust N]\n    the Hijri date (Umm al-Qura), moved by N days (-2 "
        "to 2;\n"
        "    default: the stored adjustment)",
        ""},
    CommandHelp{
        "methods",
        "methods\n    the calculation methods and high-latitude rules that --method and --high-lat take", ""},
    CommandHelp{"moon",
                "moon [--date YYYY-MM-DD] [--tz TEXT] [--json]\n    the Moon's age, phase and position", ""},
    CommandHelp{
        "settings",
        "settings [--json]\n    the stored settings, one \"name value\" line each\n"
        "  settings set NAME VALUE\n    stores one setting (names as \"nuvar-cli settings\" shows them)",
        "set"},
    CommandHelp{
        "city",
        "city search TEXT [--limit N] [--json]\n    cities whose name contains TEXT, accents and case "
        "ignored "
        "(50 at most unless --limit says otherwise; 0: all)",
        "search"},
    CommandHelp{
        "location",
        "location set (--city-id N | --city \"NAME[, REGION[, COUNTRY]]\")\n    makes a city the current "
        "location\n"
        "  location show [--json]\n    the current location",
        "set show"},
    CommandHelp{
        "report",
        "report LOCATION [--year YYYY | --month YYYY-MM | --week YYYY-MM-DD | --from YYYY-MM-DD --to "
        "YYYY-MM-DD]\n"
        "       [--format html|csv|ics] [--output FILE] [--fajr-angle N] [--isha-angle N]\n"
        "    the period report the report dialog writes (default: 366 days from 1 January of this year,\n"
        "    HTML, in the report folder); prints the file's path. With --hanafi the page marks and the\n"
        "    calendar carries the Hanafi Asr. At most ten years from --from to --to",
        ""},
    CommandHelp{"help", "help [COMMAND]\n    this text, or one command's", ""},
};

// The "--name" words of a text, in order, each once.
void addOptionsOf(std::string_view text, std::vector<std::string>& options) {
    // Each "--" starts a word that runs over letters, digits and hyphens. A bare "--" fails the
    // size check, and an option already listed keeps its first place. For example, "[--tz TEXT |
    // --zone NAME] [--msl M]" adds --tz, --zone and --msl.
    for (std::size_t at = text.find("--"); at != std::string_view::npos; at = text.find("--", at)) {
        std::size_t end = at + 2;
        while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '-'))
            ++end;
        std::string option(text.substr(at, end - at));
        if (option.size() > 2 && std::find(options.begin(), options.end(), option) == options.end())
            options.push_back(std::move(option));
        // The next search starts after the word, so the hyphens inside "--fajr-angle" never start
        // a new match.
        at = end;
    }
}

} // namespace

std::span<const CommandHelp> commandHelp() {
    return kCommands;
}

// A linear scan comparing names exactly; it gives nullptr for a name with no help row.
const CommandHelp* findCommandHelp(std::string_view name) {
    for (const CommandHelp& command : kCommands) {
        if (command.name == name)
            return &command;
    }
    return nullptr;
}

// The LOCATION, twilight and METHOD blocks come before the command list, so the words the synopses
// use are explained above them.
std::string usageText() {
    std::string text = "usage: nuvar-cli COMMAND [OPTIONS]\n\n";
    text += kLocation;
    text += kTwilight;
    text += kMethod;
    text += "\nCommands:\n";
    for (const CommandHelp& command : kCommands) {
        text += "  ";
        text += command.synopsis;
        text += '\n';
    }
    text += "\nEvery command takes --help; nuvar-cli --version names the version.\n";
    return text;
}

std::string commandUsageText(const CommandHelp& command) {
    return "usage: nuvar-cli " + std::string(command.synopsis) + '\n';
}

std::string desktopUsageText() {
    return "usage: nuvar [-m] [--help] [--version] [Qt options]\n\n"
           "Shows the day's prayer times, the Hijri date, the countdown to the next prayer and the\n"
           "direction of the Qibla; plays the adhan at each prayer and speaks a warning before it.\n\n"
           "  -m          start minimised into the notification area\n"
           "  --help      this text\n"
           "  --version   the version\n"
           "  Qt's own options work as well, such as -platform xcb or -platform wayland.\n";
}

// The three version parts are joined with dots. For example, parts 1, 2 and 3 make
// versionText("nuvar") give "nuvar 1.2.3\n".
std::string versionText(std::string_view program) {
    return std::string(program) + ' ' + std::to_string(NUVAR_VERSION_MAJOR) + '.' +
           std::to_string(NUVAR_VERSION_MINOR) + '.' + std::to_string(NUVAR_VERSION_PATCH) + '\n';
}

// Walks the synopsis from one placeholder word to the next. The text before the nearer of LOCATION
// and METHOD is scanned, then that word's block, then the scan goes on after the word. For
// "times", this gives the location options first, then --at, --date, --fajr-angle and
// --isha-angle, then --method, --high-lat and --offset, and last --json.
std::vector<std::string> commandOptions(const CommandHelp& command) {
    std::vector<std::string> options;
    const std::string_view synopsis = command.synopsis;
    // The options inside the words LOCATION and METHOD stand for go where the word stands.
    std::size_t from = 0;
    while (from < synopsis.size()) {
        const std::size_t location = synopsis.find("LOCATION", from);
        const std::size_t method = synopsis.find("METHOD", from);
        // npos is the largest size_t, so min picks the word that is found. When neither word is
        // left, next is npos.
        const std::size_t next = std::min(location, method);
        // With next at npos, substr reads to the end of the synopsis, and the loop then stops.
        addOptionsOf(synopsis.substr(from, next == std::string_view::npos ? next : next - from), options);
        if (next == std::string_view::npos)
            break;
        if (next == location) {
            addOptionsOf(kLocation, options);
            from = next + std::string_view("LOCATION").size();
        } else {
            addOptionsOf(kMethod, options);
            from = next + std::string_view("METHOD").size();
        }
    }
    return options;
}

// Only the exact words "--help" and "--version" count, and --version wins when both are given.
InformationRequest answerDesktopInformationRequest(const std::vector<std::string>& arguments) {
    const bool help = std::find(arguments.begin(), arguments.end(), "--help") != arguments.end();
    const bool version = std::find(arguments.begin(), arguments.end(), "--version") != arguments.end();
    if (!help && !version)
        return {};
    std::cout << (version ? versionText("nuvar") : desktopUsageText()) << std::flush;
    // The exit status becomes 1 when writing or flushing stdout fails, so a caller sees that the
    // text did not get out.
    return {true, std::cout.good() && std::fflush(stdout) == 0 ? 0 : 1};
}

} // namespace nuvar::cli
