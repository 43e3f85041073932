#pragma once

// The location store: the one database connection of the program and the operations on the
// world's cities (Locations) and the user's own locations (CurrentLoc, a history whose newest
// row is the current location).
//
// Failures follow the program's error convention: they are reported through the FailureSink
// with the operation's location text and the operation goes on, a value that a failed step
// would have set keeping its previous value.

#include "astro/records.h"
#include "core/failure.h"
#include "locations/store/database_file.h"
#include "locations/store/field_source.h"
#include "locations/store/store_messages.h"
#include "settings/program_paths.h"

#include <QSqlDatabase>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace nuvar {

inline constexpr char kLocationsTable[] = "Locations";
inline constexpr char kCurrentLocTable[] = "CurrentLoc";
inline constexpr char kDefaultConnectionName[] = "nuvar";

enum class CurrentCityLoad {
    Loaded, // the newest CurrentLoc row is now the current city
    Empty,  // CurrentLoc has no row: the caller lets the user pick a city
    Failed, // the query failed or the row was refused (reported); the current city is unchanged
};

class LocationStore {
public:
    LocationStore(FailureSink& sink, StoreMessages& messages,
                  QString connectionName = QString::fromLatin1(kDefaultConnectionName));
    ~LocationStore();
    LocationStore(const LocationStore&) = delete;
    LocationStore& operator=(const LocationStore&) = delete;

    // Opens the user's database, first copying the shipped one there when the user has none.
    // The shipped file is only ever read. A missing or damaged file is reported (its description
    // alone, as start-up reports) and the store stays closed: every operation then reports the
    // same failure and leaves its values alone.
    bool open(const QString& databaseFile, const QString& shippedDatabaseFile);
    bool open(const ProgramPaths& paths) { return open(paths.databaseFile(), paths.shippedDatabaseFile()); }
    // Opens a database for reading only: nothing is copied, created or changed in it (the
    // command line's look-ups while the user has no database of their own yet).
    bool openForReading(const QString& databaseFile);
    bool isOpen() const;

    // The program's one connection, for the store layer's own readers (city search).
    QSqlDatabase database() const;
    QString connectionName() const { return m_connectionName; }

    // The city of that id in "Locations" or "CurrentLoc" (the row stored last when there are
    // several). An unknown id shows "City not found in database" and gives the empty record, as
    // does a row with a number out of range (reported, see readCityRow).
    CityRecord getcity(std::int32_t cityId, const QString& table);

    // Fills currentCity from the newest CurrentLoc row. An empty CurrentLoc shows
    // "Select a City from database" and leaves currentCity as it was; so does a refused row (Failed).
    CurrentCityLoad loadCurrentCity(CityRecord& currentCity);
    // The newest CurrentLoc row, without a word when there is none (nullopt; failures are reported).
    std::optional<CityRecord> newestCurrentCity();

    // Appends the city as the newest CurrentLoc row, in one transaction. Refused (CityIdTaken)
    // when Locations gives the city's id to a city of other names.
    bool addCurrentCity(const CityRecord& currentCity);

    // Whether Locations has a row with exactly these country, region and city names.
    bool cityExists(const QString& country, const QString& region, const QString& city);

    // Stores the city in Locations under the largest id of both tables plus 1 (1 when both are empty) and
    // leaves the new id in currentCity.CityID. Returns the new id, or nothing on failure
    // (reported; currentCity unchanged).
    std::optional<std::int32_t> addCityToLocations(const CityRecord& city, CityRecord& currentCity);

    // The reads behind the selection lists. They throw their failure, so that the caller reports
    // it in its own words.
    //   readColumn: every row's value of the column in the source's order (null as nullopt).
    //   findCityId: the first Locations row with exactly these names, or nothing.
    std::vector<std::optional<QString>> readColumn(const FieldSource& source, const QString& column) const;
    std::optional<std::int32_t> findCityId(const QString& country, const QString& region,
                                           const QString& city) const;

private:
    bool openFile(const QString& databaseFile, DatabaseAccess access, const QString& shippedDatabaseFile);
    void requireOpen() const;
    void letEventsRun() const;

    FailureSink& m_sink;
    StoreMessages& m_messages;
    QString m_connectionName;
    std::optional<ErrorNumber> m_openFailure = ErrorNumber::DatabaseNotFound;
};

} // namespace nuvar
