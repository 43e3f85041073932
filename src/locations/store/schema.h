#pragma once

// The tables of the location database, declared once for the database builder, the program and
// the test fixtures.

namespace nuvar {

// The world's cities (Locations) and the user's own locations (CurrentLoc, a history whose newest
// row is the current one). The first ten columns keep this order: the locations grid sizes its
// columns by position.
inline constexpr const char* kLocationTablesSchema[] = {
    "CREATE TABLE Locations (CityId INTEGER, City TEXT, Region TEXT, Country TEXT, Latitude REAL,"
    " Longitude REAL, TimeZone TEXT, MSL REAL, isHanafi INTEGER, isNorthernHemisphere INTEGER,"
    " TwilightAngle NUMERIC, ZoneName TEXT)",
    "CREATE TABLE CurrentLoc (CityId INTEGER, City TEXT, Region TEXT, Country TEXT, Latitude REAL,"
    " Longitude REAL, TimeZone TEXT, MSL REAL, isHanafi INTEGER, isNorthernHemisphere INTEGER,"
    " TwilightAngle NUMERIC, ZoneName TEXT, ID INTEGER PRIMARY KEY AUTOINCREMENT)",
};

// A time zone text changed by any writer (an edit dialog's update, the recent-locations editor on
// its own connection) drops the row's zone, so the user's number wins from then on; a statement
// that sets the zone itself keeps what it sets. Each with the table it is made on; the store adds
// them to a database that lacks them.
inline constexpr const char* kZoneNameTriggers[][2] = {
    {"Locations",
     "CREATE TRIGGER IF NOT EXISTS LocationsTimeZoneEdited AFTER UPDATE OF TimeZone ON Locations"
     " WHEN new.TimeZone IS NOT old.TimeZone AND new.ZoneName IS old.ZoneName AND new.ZoneName IS NOT NULL"
     " BEGIN UPDATE Locations SET ZoneName = NULL WHERE rowid = new.rowid; END"},
    {"CurrentLoc",
     "CREATE TRIGGER IF NOT EXISTS CurrentLocTimeZoneEdited AFTER UPDATE OF TimeZone ON CurrentLoc"
     " WHEN new.TimeZone IS NOT old.TimeZone AND new.ZoneName IS old.ZoneName AND new.ZoneName IS NOT NULL"
     " BEGIN UPDATE CurrentLoc SET ZoneName = NULL WHERE rowid = new.rowid; END"},
};

// The source tables that Locations is built from.
inline constexpr const char* kSourceTablesSchema[] = {
    "CREATE TABLE Countries (CountryID INTEGER PRIMARY KEY, Country TEXT NOT NULL, CountryCode TEXT)",
    "CREATE TABLE Regions (RegionID INTEGER PRIMARY KEY, Region TEXT NOT NULL, CountryID INTEGER NOT NULL)",
    "CREATE TABLE Cities (CityId INTEGER PRIMARY KEY, City TEXT NOT NULL, RegionID INTEGER NOT NULL,"
    " Latitude REAL NOT NULL, Longitude REAL NOT NULL, TimeZone TEXT NOT NULL, ZoneName TEXT)",
};

// The look-ups' indexes, made once the tables are filled.
inline constexpr const char* kLocationIndexes[] = {
    "CREATE INDEX LocationsRegion ON Locations (Country, Region)",
    "CREATE INDEX LocationsCity ON Locations (City)",
    "CREATE INDEX LocationsCityId ON Locations (CityId)",
    "CREATE INDEX CurrentLocCityId ON CurrentLoc (CityId)",
    "CREATE INDEX RegionsCountry ON Regions (CountryID)",
};

} // namespace nuvar
