#include "cli/commands.h"

#include "astro/zone_offset.h"
#include "cli/location_commands.h"
#include "cli/method_options.h"
#include "cli/report_command.h"
#include "cli/settings_command.h"
#include "cli/sky_commands.h"
#include "cli/times_commands.h"
#include "core/datetime.h"

#include <array>

namespace nuvar::cli {

namespace {

const std::array kCommands = {
    Command{
        "times",
        "times LOCATION [--at \"YYYY-MM-DD HH:MM\" | --date YYYY-MM-DD] [--fajr-angle N] [--isha-angle N] "
        "[METHOD] [--json]\n    the day's prayer times (default: now)",
        runTimes},
    Command{"year",
            "year LOCATION [--year YYYY] [--fajr-angle N] [--isha-angle N] [METHOD] [--csv]\n"
            "    366 days of prayer times from 1 January, as CSV",
            runYear},
    Command{"next",
            "next LOCATION [--at \"YYYY-MM-DD HH:MM\"] [--fajr-angle N] [--isha-angle N] [METHOD] [--json]\n"
            "    the countdown to the next prayer",
            runNext},
    Command{"qibla", "qibla --lat D --lon D\n    the direction of the Qibla", runQibla},
    Command{"hijri",
            "hijri [--date YYYY-MM-DD] [--adjust N]\n    the Hijri date (Umm al-Qura), moved by N days (-2 "
            "to 2;\n"
            "    default: the stored adjustment)",
            runHijri},
    Command{"methods",
            "methods\n    the calculation methods and high-latitude rules that --method and --high-lat take",
            runMethods},
    Command{"moon", "moon [--date YYYY-MM-DD] [--tz TEXT] [--json]\n    the Moon's age, phase and position",
            runMoon},
    Command{"settings",
            "settings [--json]\n    the stored settings, one \"name value\" line each\n"
            "  settings set NAME VALUE\n    stores one setting (names as \"nuvar-cli settings\" shows them)",
            runSettings},
    Command{"city",
            "city search TEXT [--limit N] [--json]\n    cities whose name contains TEXT, accents and case "
            "ignored "
            "(50 at most unless --limit says otherwise; 0: all)",
            runCity},
    Command{"location",
            "location set (--city-id N | --city \"NAME[, REGION[, COUNTRY]]\")\n    makes a city the current "
            "location\n"
            "  location show [--json]\n    the current location",
            runLocation},
    Command{"report",
            "report LOCATION [--year YYYY | --month YYYY-MM | --week YYYY-MM-DD | --from YYYY-MM-DD --to "
            "YYYY-MM-DD]\n"
            "       [--format html|csv|ics] [--output FILE] [--fajr-angle N] [--isha-angle N]\n"
            "    the period report the report dialog writes (default: 366 days from 1 January of this year,\n"
            "    HTML, in the report folder); prints the file's path. With --hanafi the page marks and the\n"
            "    calendar carries the Hanafi Asr. At most ten years from --from to --to",
            runReport},
};

} // namespace

std::span<const Command> commandTable() {
    return kCommands;
}

const Command* findCommand(std::string_view name) {
    for (const Command& command : kCommands) {
        if (command.name == name)
            return &command;
    }
    return nullptr;
}

std::string usageText() {
    std::string text =
        "usage: nuvar-cli COMMAND [OPTIONS]\n\n"
        "LOCATION is --lat D --lon D (--tz TEXT | --zone NAME) [--msl M] [--hanafi]\n"
        "  or --city-id N, or --city \"NAME[, REGION[, COUNTRY]]\", or nothing for the current location,\n"
        "  each with [--tz TEXT | --zone NAME] [--msl M] [--hanafi]\n"
        "  (degrees north and east positive; TEXT is a fixed offset in hours east of UTC, \"5:30\" reads\n"
        "   as 5.3; NAME is a time zone such as Europe/London, whose daylight saving is followed;\n"
        "   a city of the database follows its own zone while the setting followdaylightsaving is on;\n"
        "   M is metres above sea level; --hanafi shows the Hanafi Asr)\n"
        "Twilight angles come from the settings (18 degrees unless changed); --fajr-angle and --isha-angle "
        "override them\n  (whole degrees from 1 to 29).\n"
        "METHOD is [--method NAME] [--high-lat RULE] [--offset PRAYER=MIN]... on top of the stored\n"
        "  method (classic unless changed; see \"nuvar-cli methods\"); PRAYER is fajr, sunrise, zuhr, asr,\n"
        "  maghrib or isha, MIN from -30 to 30.\n\nCommands:\n";
    for (const Command& command : kCommands) {
        text += "  ";
        text += command.synopsis;
        text += '\n';
    }
    return text;
}

double presentMoment(const CommandContext& context) {
    return toDateValue(toCivil(context.clock.now()));
}

double presentMomentOf(const CommandContext& context, const CityRecord& location,
                       const SettingsRecord& settings) {
    return toDateValue(toCivil(presentMomentAt(location, settings, context.clock, context.utcClock)));
}

} // namespace nuvar::cli
