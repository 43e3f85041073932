#include "cli/location_options.h"

#include "cli/location_commands.h"

namespace nuvar::cli {

void addLocationOptions(OptionSet& options) {
    options.value("--lat").value("--lon").value("--tz").value("--msl").flag("--hanafi");
    addStoredLocationOptions(options);
}

CityRecord readLocation(const OptionSet& options) {
    if (auto stored = readStoredLocation(options))
        return *stored;
    for (const char* required : {"--lat", "--lon", "--tz"}) {
        if (!options.has(required))
            throw UsageError(std::string("LOCATION needs ") + required + " (give --lat, --lon and --tz)");
    }
    CityRecord city;
    city.city = "command line";
    city.Latitude = readNumberBetween("--lat", *options.text("--lat"), -90.0, 90.0);
    city.Longitude = readNumberBetween("--lon", *options.text("--lon"), -180.0, 180.0);
    city.TimeZone = readTimeZoneText("--tz", *options.text("--tz"));
    if (const auto msl = options.text("--msl"))
        city.MSL = readHeight("--msl", *msl);
    city.isHanafi = options.has("--hanafi");
    city.isNorthernHemisphere = city.Latitude >= 0.0;
    return city;
}

} // namespace nuvar::cli
