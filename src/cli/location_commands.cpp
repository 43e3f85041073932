/*
 * Implements the "city" and "location" commands, and the lookups that other commands use to take a
 * location from the city database. Each lookup opens a UserDatabase for just that call. The
 * database's CountingSink lets a command tell a missing city, which is a UsageError, from a
 * database that did not answer, which is a CommandFailure. Reads use the shipped database while
 * the user has no database file. Only "location set" opens the user's database for writing, and
 * only after the named city has been found.
 */
#include "cli/location_commands.h"

#include "cli/json_writer.h"
#include "core/numbers.h"
#include "locations/store/city_search.h"
#include "locations/store/location_store.h"
#include "platform/core_application.h"
#include "platform/regular_file.h"
#include "platform/stderr_failure_sink.h"
#include "platform/terminal_text.h"
#include "reports/report_place.h"
#include "settings/program_paths.h"

#include <climits>
#include <iostream>
#include <memory>

namespace nuvar::cli {

namespace {

constexpr int kDefaultSearchLimit = 50;
constexpr char kChooseHint[] =
    "choose one with \"nuvar-cli location set --city-id N\" (\"nuvar-cli city search NAME\" finds N)";

// Passes reports on and counts them, so a command can tell "not there" from "could not be read".
class CountingSink : public FailureSink {
public:
    explicit CountingSink(FailureSink& next) : m_next(next) {}
    // The count goes up before the report is passed on. A caller compares count() taken before and
    // after a call to learn whether that call reported anything.
    void reportFailure(const std::string& text) override {
        ++m_count;
        m_next.reportFailure(text);
    }
    int count() const { return m_count; }

private:
    FailureSink& m_next;
    int m_count = 0;
};

// The user's database, opened for one command; failures and messages go to stderr. A command
// that only reads uses the shipped database while the user has none, so a run that is refused
// (a city that is not there) or only looks leaves no copy behind.
struct UserDatabase {
    enum class Use { Read, Write };
    explicit UserDatabase(FailureSink& next, Use use = Use::Read)
        : failures(next), store(failures, messages) {
        ensureApplication();
        const ProgramPaths paths = ProgramPaths::forCurrentExecutable();
        // Read opens the shipped file only while no user database stands there. Otherwise, and
        // always for Write, store.open(paths) opens the user's. A failed open throws, so no
        // command goes on with an unopened store.
        const bool opened = use == Use::Read && !userDatabaseStandsThere(paths)
                                ? store.openForReading(paths.shippedDatabaseFile())
                                : store.open(paths);
        if (!opened)
            throw CommandFailure("the city database cannot be opened");
    }
    static bool userDatabaseStandsThere(const ProgramPaths& paths) {
        try {
            return regularFileExists(paths.databaseFile());
        } catch (const FailureError&) {
            return true; // something else is there: the open refuses it and says why
        }
    }
    // failures and messages are declared before store, so they are built first and can be handed
    // to it. This order of members must stay.
    CountingSink failures;
    StderrStoreMessages messages;
    LocationStore store;
};

// wholeName asks byName for whole-name matches; otherwise search is asked with limit. A failure
// reported inside the step becomes a CommandFailure, while an empty result is returned as it is.
QList<CityMatch> findCities(LocationStore& store, FailureSink& failures, bool wholeName,
                            const std::string& text, int limit = 0) {
    QList<CityMatch> found;
    const bool searched = runStep(failures, FailureStyle{"in city search "}, [&] {
        const CityFinder finder(store.database());
        const QString query = QString::fromStdString(text);
        found = wholeName ? finder.byName(query) : finder.search(query, limit);
    });
    if (!searched)
        throw CommandFailure("the city database cannot be searched");
    return found;
}

std::string utf8(const QString& text) {
    return text.toStdString();
}

// Names from the database are printed with their control characters escaped: a name cannot
// drive the terminal or forge a line.
std::string describeCity(std::int32_t id, const std::string& city, const std::string& region,
                         const std::string& country) {
    // For example, id 12 with "A", "B" and "C" gives "12  A, B, C".
    return std::to_string(id) + "  " + escapeControls(city) + ", " + escapeControls(region) + ", " +
           escapeControls(country);
}

// A record whose CityID differs from id means getcity did not give that city. Whether it reported
// a failure meanwhile decides between a CommandFailure and a UsageError. For example, an id with
// no row and no report gives "no city has the id".
CityRecord cityById(UserDatabase& database, const std::string& idText) {
    const int id = readWholeNumber("--city-id", idText, 1, INT_MAX);
    const int reportedBefore = database.failures.count();
    CityRecord city = database.store.getcity(id, QString::fromLatin1(kLocationsTable));
    if (city.CityID == id)
        return city;
    if (database.failures.count() != reportedBefore) // the failure is on the line above
        throw CommandFailure("the city database cannot be read");
    throw UsageError("no city has the id " + std::to_string(id));
}

CityRecord cityByName(UserDatabase& database, const std::string& name) {
    const QList<CityMatch> found = findCities(database.store, database.failures, true, name);
    if (found.isEmpty())
        throw UsageError("no city is named " + quoteForMessage(name) +
                         "; \"nuvar-cli city search\" finds near names");
    // Several matches make a UsageError that lists each city with its id, so the user can choose
    // one.
    if (found.size() > 1) {
        std::string text = quoteForMessage(name) + " names " + std::to_string(found.size()) +
                           " cities; give --city-id N, or add the region and country:";
        for (const CityMatch& match : found)
            text += "\n  " + describeCity(match.cityId, utf8(match.shownName()), utf8(match.region),
                                          utf8(match.country));
        throw UsageError(text);
    }
    // The single match is read again by its id, so both ways of naming a city return the same full
    // record.
    return cityById(database, std::to_string(found.front().cityId));
}

// The city that --city-id or --city names.
CityRecord namedCity(UserDatabase& database, const OptionSet& options) {
    // Callers make sure one of the two options is given, and the options are exclusive; --city-id
    // is tried first.
    if (const auto id = options.text("--city-id"))
        return cityById(database, *id);
    return cityByName(database, *options.text("--city"));
}

CityRecord currentLocation(UserDatabase& database) {
    CityRecord city;
    // Empty is for the user to fix, so it throws a UsageError with the hint. Failed leaves the
    // switch and throws a CommandFailure.
    switch (database.store.loadCurrentCity(city)) {
    case CurrentCityLoad::Loaded:
        return city;
    case CurrentCityLoad::Empty:
        throw UsageError(std::string("no current location yet: ") + kChooseHint);
    case CurrentCityLoad::Failed:
        break;
    }
    throw CommandFailure("the current location cannot be read");
}

std::string cityLine(const CityRecord& city) {
    std::string line = describeCity(city.CityID, city.city, city.Region, city.country) + "  " +
                       formatGeneral(city.Latitude) + ", " + formatGeneral(city.Longitude) + "  " +
                       escapeControls(city.TimeZone);
    // The zone name is added only when keptZoneName gives one.
    if (const std::string& zone = keptZoneName(city); !zone.empty())
        line += "  " + escapeControls(zone);
    return line;
}

std::string cityJson(const CityRecord& city) {
    return JsonObject()
        .addInteger("id", city.CityID)
        .add("city", city.city)
        .add("region", city.Region)
        .add("country", city.country)
        .addNumber("latitude", city.Latitude)
        .addNumber("longitude", city.Longitude)
        .add("timezone", city.TimeZone)
        .addNumber("msl", city.MSL)
        .addTextOrNull("zone", keptZoneName(city))
        .str();
}

int searchCities(CommandContext& context, const Arguments& arguments) {
    // TEXT must come first: an argument starting with "--" in its place counts as a missing TEXT.
    // A TEXT of blanks only is refused.
    if (arguments.empty() || arguments.front().rfind("--", 0) == 0)
        throw UsageError("city search needs the TEXT to look for");
    if (arguments.front().find_first_not_of(" \t") == std::string::npos)
        throw UsageError(
            "city search needs a TEXT that is not empty: every city's name contains an empty one");
    OptionSet options;
    options.value("--limit", wholeNumberBetween("--limit", 0, INT_MAX)).flag("--json");
    options.parse(Arguments(arguments.begin() + 1, arguments.end()));
    // Without --limit, at most kDefaultSearchLimit cities are asked for. The help gives 0 as all.
    const int limit = options.has("--limit")
                          ? readWholeNumber("--limit", *options.text("--limit"), 0, INT_MAX)
                          : kDefaultSearchLimit;

    UserDatabase database(context.sink);
    const QList<CityMatch> found =
        findCities(database.store, database.failures, false, arguments.front(), limit);
    if (options.has("--json")) {
        // The array is joined by hand, with a comma in the same way as JsonObject::key. Unlike the
        // text lines, it carries the database's own city name, with found_by null when there is no
        // other name.
        std::string list = "[";
        for (const CityMatch& match : found) {
            if (list.size() > 1)
                list += ',';
            list += JsonObject()
                        .addInteger("id", match.cityId)
                        .add("city", utf8(match.city))
                        .add("region", utf8(match.region))
                        .add("country", utf8(match.country))
                        .addNumber("latitude", match.latitude)
                        .addNumber("longitude", match.longitude)
                        .add("timezone", utf8(match.timeZone))
                        .add("zone", utf8(match.zoneName))
                        .addTextOrNull("found_by", utf8(match.otherName))
                        .str();
        }
        context.out << list << "]\n";
    } else {
        for (const CityMatch& match : found) {
            context.out << describeCity(match.cityId, utf8(match.shownName()), utf8(match.region),
                                        utf8(match.country))
                        << "  " << formatGeneral(match.latitude) << ", " << formatGeneral(match.longitude)
                        << "  " << escapeControls(utf8(match.timeZone));
            if (!match.zoneName.isEmpty())
                context.out << "  " << escapeControls(utf8(match.zoneName));
            context.out << '\n';
        }
    }
    // An empty result still prints its output, "[]" under --json, before the stderr line and exit
    // status 1.
    if (found.isEmpty()) {
        std::cerr << "nuvar-cli city search: no city's name contains " << quoteForMessage(arguments.front())
                  << '\n';
        return 1;
    }
    return 0;
}

int setLocation(CommandContext& context, const Arguments& arguments) {
    OptionSet options;
    addStoredLocationOptions(options);
    options.parse(arguments);
    if (!options.has("--city-id") && !options.has("--city"))
        throw UsageError("location set needs --city-id N or --city NAME");
    // Looked up first, so a city that is not there leaves the user without a copy of the database.
    const CityRecord city = [&] {
        UserDatabase lookup(context.sink);
        return namedCity(lookup, options);
    }();
    // The lookup's database was closed when the lambda returned, so this open for writing is the
    // only one left open.
    UserDatabase database(context.sink, UserDatabase::Use::Write);
    if (!database.store.addCurrentCity(city))
        return 1;
    context.out << "current location: " << cityLine(city) << '\n';
    return 0;
}

int showLocation(CommandContext& context, const Arguments& arguments) {
    OptionSet options;
    options.flag("--json");
    options.parse(arguments);
    UserDatabase database(context.sink);
    const CityRecord city = currentLocation(database);
    context.out << (options.has("--json") ? cityJson(city) : cityLine(city)) << '\n';
    return 0;
}

} // namespace

int runCity(CommandContext& context, const Arguments& arguments) {
    // "search" is the only subcommand. The remaining arguments go to searchCities without it.
    if (arguments.empty() || arguments.front() != "search")
        throw UsageError("the city command is \"city search TEXT\"");
    return searchCities(context, Arguments(arguments.begin() + 1, arguments.end()));
}

int runLocation(CommandContext& context, const Arguments& arguments) {
    // With no arguments the action is empty and falls through to the UsageError.
    const std::string action = arguments.empty() ? std::string() : arguments.front();
    const Arguments rest =
        arguments.empty() ? Arguments() : Arguments(arguments.begin() + 1, arguments.end());
    if (action == "set")
        return setLocation(context, rest);
    if (action == "show")
        return showLocation(context, rest);
    throw UsageError("the location commands are \"location set\" and \"location show\"");
}

void addStoredLocationOptions(OptionSet& options) {
    // --city-id is read as a whole number from 1 up. Giving both options is refused while they are
    // parsed.
    options.value("--city-id", wholeNumberBetween("--city-id", 1, INT_MAX))
        .value("--city")
        .exclusive("--city-id", "--city", "give either --city-id or --city, not both");
}

// nullopt tells the caller that the location comes from --lat and --lon. Otherwise a named city,
// or else the current location, is loaded, and --msl and --hanafi are applied on top. --hanafi can
// only turn the Hanafi Asr on.
std::optional<CityRecord> readStoredLocation(const OptionSet& options) {
    // Coordinates and a city of the database are refused together as the options are parsed.
    if (options.has("--lat") || options.has("--lon"))
        return std::nullopt;
    const bool byDatabase = options.has("--city-id") || options.has("--city");

    StderrFailureSink failures;
    UserDatabase database(failures);
    CityRecord city = byDatabase ? namedCity(database, options) : currentLocation(database);
    if (const auto msl = options.text("--msl"))
        city.MSL = readHeight("--msl", *msl);
    if (options.has("--hanafi"))
        city.isHanafi = true;
    return city;
}

// Opens the database again for this one call and closes it when the call returns.
std::string storedZoneName(std::int32_t cityId) {
    StderrFailureSink failures;
    UserDatabase database(failures);
    return zoneNameOf(database.store.database(), cityId);
}

} // namespace nuvar::cli
