#pragma once

// The commands of nuvar-cli. main() looks a command up by name in the table and runs it with the
// arguments that follow the name. A command returns its exit status; bad input throws
// UsageError (exit status 2). To add a command, write it in the file of its group, add one row
// to the table in commands.cpp and its help to help_text.cpp (a test holds the two together).

#include "astro/records.h"
#include "core/clock.h"
#include "core/failure.h"

#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace nuvar::cli {

// What a command works with: "now" (the machine's local time, and the same instant in UTC for
// the clocks of locations with a zone), where failures of the convention go, where results go.
struct CommandContext {
    const Clock& clock;
    FailureSink& sink;
    std::ostream& out;
    const Clock& utcClock;
};

using Arguments = std::vector<std::string>;
using CommandFunction = int (*)(CommandContext& context, const Arguments& arguments);

// Each command's help lives in help_text.cpp under the same name.
struct Command {
    std::string_view name;
    CommandFunction run;
};

std::span<const Command> commandTable();
const Command* findCommand(std::string_view name);

// "now" from the context's clock, to the whole second as the main window takes it.
double presentMoment(const CommandContext& context);
// "now" on a location's own clock under the settings (its zone's, or the machine's), to the whole
// second.
double presentMomentOf(const CommandContext& context, const CityRecord& location,
                       const SettingsRecord& settings);

} // namespace nuvar::cli
