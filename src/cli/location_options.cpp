/*
 * Declares the options that name a place and turns the parsed options into a CityRecord.
 * addLocationOptions must run before OptionSet::parse so that each value's check and the refusals
 * between coordinates and cities are in force. readLocation then reads the parsed set. It takes a
 * stored city from readStoredLocation when that gives one, and otherwise builds a record from
 * --lat and --lon. Last, it lets --tz or --zone replace the zone.
 */
#include "cli/location_options.h"

#include "astro/zone_offset.h"
#include "cli/location_commands.h"
#include "platform/terminal_text.h"

namespace nuvar::cli {

void addLocationOptions(OptionSet& options) {
    options.value("--lat", numberBetween("--lat", -90.0, 90.0))
        .value("--lon", numberBetween("--lon", -180.0, 180.0))
        .value("--tz", timeZoneCheck("--tz"))
        .value("--zone",
               [](const std::string& zone) {
                   if (!isKnownZone(zone))
                       throw UsageError("--zone: " + quoteForMessage(zone) +
                                        " is not a time zone (a name such as Europe/London)");
               })
        .value("--msl", numberBetween("--msl", kMinHeightMetres, kMaxHeightMetres))
        .flag("--hanafi")
        .exclusive("--tz", "--zone", "give either --tz (a fixed offset) or --zone (a time zone), not both");
    addStoredLocationOptions(options);
    // exclusive takes two names at a time, so four pairs are declared, one for each coordinate
    // against each city option: --lat with --city-id is refused, and so is --lon with --city.
    for (const char* coordinate : {"--lat", "--lon"}) {
        for (const char* city : {"--city-id", "--city"})
            options.exclusive(coordinate, city,
                              "give a city (--city-id, --city) or coordinates (--lat, --lon), not both");
    }
}

CityRecord readLocation(const OptionSet& options) {
    std::optional<std::string> zone = options.text("--zone");

    CityRecord city;
    // When this gives nothing, the place must come from coordinates, and the checks below require
    // --lat, --lon and a zone.
    if (auto stored = readStoredLocation(options)) {
        city = std::move(*stored);
    } else {
        for (const char* required : {"--lat", "--lon"}) {
            if (!options.has(required))
                throw UsageError(std::string("LOCATION needs ") + required +
                                 " (give --lat, --lon and --tz or --zone)");
        }
        if (!options.has("--tz") && !zone)
            throw UsageError("LOCATION needs --tz or --zone (give --lat, --lon and --tz or --zone)");
        city.city = "command line";
        const ValueRange& latitude = valueRange(RangedValue::Latitude);
        const ValueRange& longitude = valueRange(RangedValue::Longitude);
        // The value was already checked at parse; here it is read again against the range
        // valueRange gives for latitudes, and the number is kept.
        city.Latitude = readNumberBetween("--lat", *options.text("--lat"), latitude.low, latitude.high);
        city.Longitude = readNumberBetween("--lon", *options.text("--lon"), longitude.low, longitude.high);
        if (const auto msl = options.text("--msl"))
            city.MSL = readHeight("--msl", *msl);
        city.isHanafi = options.has("--hanafi");
        // A latitude of exactly 0 counts as northern, so a place on the equator gets true.
        city.isNorthernHemisphere = city.Latitude >= 0.0;
    }
    // A fixed offset replaces the location's zone; a zone replaces the zone it had.
    if (const auto tz = options.text("--tz")) {
        city.TimeZone = readTimeZoneText("--tz", *tz);
        attachZone(city, {});
    } else if (zone) {
        attachZone(city, *zone);
    }
    return city;
}

} // namespace nuvar::cli
