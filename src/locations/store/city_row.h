#pragma once

// A Locations or CurrentLoc row as a CityRecord, and a CityRecord as the values of a row.

#include "astro/records.h"
#include "core/failure.h"

#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

namespace nuvar {

// Copies the columns of a row into the record, one field at a time: a field whose column is
// missing or does not convert is reported in the given style and keeps its value. Column names
// are matched without regard to case. Empty MSL, isHanafi and isNorthernHemisphere read as 0,
// false and true; every ':' of the time zone text becomes '.'. ZoneName, where the table has it,
// is attached to the time zone text read (see attachZone).
// A row whose Latitude, Longitude, TimeZone number or MSL lies outside its range (value_ranges.h)
// is refused whole: reported in the given style, naming the city and the numbers, and the record
// is left as it was. Returns whether the row was taken.
bool readCityRow(const QSqlRecord& row, CityRecord& city, FailureSink& sink, const FailureStyle& style);

// Whether the table keeps each row's daylight-saving zone: a database of an older layout has no
// ZoneName column.
inline bool hasZoneColumn(const QSqlDatabase& db, const QString& table) {
    return db.record(table).contains(QStringLiteral("ZoneName"));
}

// A yes/no column as stored: -1 for true, 0 for false.
inline QVariant storedFlag(bool value) {
    return value ? -1 : 0;
}

} // namespace nuvar
