#pragma once

// Prayer-time commands: times, year, next.

#include "cli/commands.h"

namespace nuvar::cli {

int runTimes(CommandContext& context, const Arguments& arguments);
int runYear(CommandContext& context, const Arguments& arguments);
int runNext(CommandContext& context, const Arguments& arguments);

} // namespace nuvar::cli
