#pragma once

// The tables behind city search, as the database builder creates them.
//
// CitySearch holds every Locations row's names folded in advance (foldForSearch) with the place's
// population for ranking, and the other names the place goes by: OtherNames as written and
// FoldedOther folded, both as nameList writes them, in the same order. CountrySearch holds the
// other names a country goes by, folded, the same way ("|uk|great britain|").
// Triggers keep it honest whoever writes Locations: a row that is added, renamed or removed loses
// its folded names and its id goes to CitySearchPending, whose rows the search folds as it reads
// them. The triggers are plain SQL, so any connection's writes keep working.

namespace nuvar {

inline constexpr const char* kCitySearchSchema[] = {
    "CREATE TABLE CitySearch (CityId INTEGER PRIMARY KEY, FoldedCity TEXT NOT NULL,"
    " FoldedRegion TEXT NOT NULL, FoldedCountry TEXT NOT NULL, Population INTEGER NOT NULL DEFAULT 0,"
    " OtherNames TEXT NOT NULL DEFAULT '', FoldedOther TEXT NOT NULL DEFAULT '')",
    "CREATE TABLE CitySearchPending (CityId INTEGER PRIMARY KEY)",
    "CREATE TABLE CountrySearch (FoldedCountry TEXT PRIMARY KEY, FoldedNames TEXT NOT NULL)",
};

// The words of every place's names (its own and the others, folded), indexed over CitySearch:
// the places whose names hold a word, or a word's start, are found in a handful of pages instead
// of reading every name. Only the place ids are kept (detail=none). Filled by "rebuild" once
// CitySearch is; a row CitySearch loses later stays in the index and is dropped by the join that
// reads the names, and a place that goes to CitySearchPending is read from there.
inline constexpr const char* kCitySearchWordsSchema =
    "CREATE VIRTUAL TABLE CitySearchWords USING fts5(FoldedCity, FoldedOther, content='CitySearch',"
    " content_rowid='CityId', detail=none, columnsize=0, tokenize='unicode61 remove_diacritics 0')";
inline constexpr const char* kCitySearchWordsFill[] = {
    "INSERT INTO CitySearchWords (CitySearchWords) VALUES ('rebuild')",
    "INSERT INTO CitySearchWords (CitySearchWords) VALUES ('optimize')",
};

// Created once CitySearch is filled, so the build's own writes do not fire them.
inline constexpr const char* kCitySearchTriggers[] = {
    "CREATE TRIGGER CitySearchAdded AFTER INSERT ON Locations BEGIN"
    " DELETE FROM CitySearch WHERE CityId = new.CityId;"
    " INSERT OR IGNORE INTO CitySearchPending (CityId) VALUES (new.CityId); END",
    "CREATE TRIGGER CitySearchRenamed AFTER UPDATE OF CityId, City, Region, Country ON Locations BEGIN"
    " DELETE FROM CitySearch WHERE CityId IN (old.CityId, new.CityId);"
    " INSERT OR IGNORE INTO CitySearchPending (CityId) VALUES (old.CityId), (new.CityId); END",
    "CREATE TRIGGER CitySearchRemoved AFTER DELETE ON Locations BEGIN"
    " DELETE FROM CitySearch WHERE CityId = old.CityId;"
    " INSERT OR IGNORE INTO CitySearchPending (CityId) VALUES (old.CityId); END",
};

} // namespace nuvar
