#pragma once

// The calculation method on the command line: --method, --high-lat and --offset for the
// commands that compute prayer times, and the "methods" command that lists what they take.

#include "astro/records.h"
#include "cli/commands.h"
#include "cli/options.h"

#include <string>

namespace nuvar::cli {

// Declares --method NAME, --high-lat RULE and --offset PRAYER=MIN (repeatable).
void addMethodOptions(OptionSet& options);

// Puts the options given on top of the stored calculation settings. A name the program does not
// know, or minutes outside -30..30, is a UsageError.
void applyMethodOptions(const OptionSet& options, CalculationSettings& calculation);

// "nuvar-cli methods": every method with its angles, and the high-latitude rules.
int runMethods(CommandContext& context, const Arguments& arguments);

} // namespace nuvar::cli
