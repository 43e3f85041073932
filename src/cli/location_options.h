#pragma once

// LOCATION on the command line: the options that name a place, and the place they name.
//   --lat D --lon D (--tz TEXT | --zone NAME) [--msl M] [--hanafi]
//   --city-id N | --city "NAME[, REGION[, COUNTRY]]"   a city of the database
//   (none)                                               the current location
// each with [--tz TEXT] (a fixed offset in place of the location's zone) or [--zone NAME] (the
// zone whose daylight saving is followed), [--msl M] and [--hanafi].

#include "astro/records.h"
#include "cli/options.h"

namespace nuvar::cli {

// Declares the location options on a command's option set.
void addLocationOptions(OptionSet& options);

// The place the parsed options name. Throws UsageError when they do not name one.
CityRecord readLocation(const OptionSet& options);

} // namespace nuvar::cli
