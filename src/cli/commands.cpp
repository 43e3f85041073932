/*
 * Holds the nuvar-cli command table, looks a command up by its name, and turns the clocks of a
 * command's context into the date values that commands use for "now".
 */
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

// Each row pairs the name that main() matches with its function. commandTable() hands the rows out
// in this order.
const std::array kCommands = {
    Command{"times", runTimes},       Command{"year", runYear},         Command{"next", runNext},
    Command{"qibla", runQibla},       Command{"hijri", runHijri},       Command{"methods", runMethods},
    Command{"moon", runMoon},         Command{"settings", runSettings}, Command{"city", runCity},
    Command{"location", runLocation}, Command{"report", runReport},
};

} // namespace

std::span<const Command> commandTable() {
    return kCommands;
}

// A linear scan of the eleven rows, comparing the name exactly, case included. An unknown name
// gives nullptr.
const Command* findCommand(std::string_view name) {
    for (const Command& command : kCommands) {
        if (command.name == name)
            return &command;
    }
    return nullptr;
}

double presentMoment(const CommandContext& context) {
    return toDateValue(toCivil(context.clock.now()));
}

// Unlike presentMoment, the instant comes from presentMomentAt, which is given the location, the
// settings and both clocks of the context.
double presentMomentOf(const CommandContext& context, const CityRecord& location,
                       const SettingsRecord& settings) {
    return toDateValue(toCivil(presentMomentAt(location, settings, context.clock, context.utcClock)));
}

} // namespace nuvar::cli
