#pragma once

// The city database on the command line:
//   city search TEXT [--limit N] [--json]      cities whose name contains TEXT (accents and case ignored)
//   location set (--city-id N | --city NAME)   make a city the current location
//   location show [--json]                     the current location
// and LOCATION given as --city-id N or --city "NAME[, REGION[, COUNTRY]]", or left out for the
// current location.

#include "astro/records.h"
#include "cli/commands.h"
#include "cli/options.h"

#include <optional>

namespace nuvar::cli {

int runCity(CommandContext& context, const Arguments& arguments);
int runLocation(CommandContext& context, const Arguments& arguments);

// Declares --city-id and --city.
void addStoredLocationOptions(OptionSet& options);

// The city that --city-id or --city names, or the current location when the options name no
// place at all; nothing when the place is given by coordinates (--lat, --lon). --msl and
// --hanafi apply on top of a stored city. Throws UsageError when no one city is named: an
// ambiguous name lists its candidates.
std::optional<CityRecord> readStoredLocation(const OptionSet& options);

// The IANA zone the database knows for a city of Locations; empty when it knows none.
std::string storedZoneName(std::int32_t cityId);

} // namespace nuvar::cli
