/*
 * Writes a location record back over its two stored rows inside one transaction. storeCityRows
 * starts the transaction, updates the oldest Locations row with the record's id through updateRow
 * and, only when that changed a row, the newest CurrentLoc row with the id, then commits. Any
 * throw rolls back and is rethrown, so one row never changes without the other. updateRow builds
 * the UPDATE per table, adding ZoneName only where the table has that column.
 */
#include "locations/store/city_rows.h"

#include "locations/store/city_row.h"
#include "locations/store/sql_failure.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace nuvar {

namespace {

// One UPDATE for both tables; %1 the table, %2 which of the id's rows, %3 the zone where kept.
const QString kUpdateRow = QStringLiteral(
    "UPDATE %1 SET CityId = :cityId, City = :city, Country = :country, Latitude = :latitude,"
    " Longitude = :longitude, MSL = :msl, Region = :region, TimeZone = :timeZone, isHanafi = :isHanafi,"
    " isNorthernHemisphere = :isNorthernHemisphere, TwilightAngle = :twilightAngle%3"
    " WHERE rowid = (SELECT rowid FROM %1 WHERE CityId = :whereId ORDER BY rowid %2 LIMIT 1)");

// order "ASC" picks the lowest rowid holding the id and "DESC" the highest; the subquery's LIMIT 1
// means at most one row is touched, and a table with no such row returns false.
bool updateRow(QSqlDatabase db, const QString& table, const char* order, const CityRecord& city,
               Fixed4 twilightAngle) {
    QSqlQuery query(db);
    // The zone goes with the row where the table keeps zones: the one the location keeps, or none
    // once its time zone was typed over.
    const bool withZone = hasZoneColumn(db, table);
    // For a table of the older layout %3 is empty, so the same statement simply leaves out
    // ZoneName.
    prepareOrThrow(query, kUpdateRow.arg(table, QLatin1String(order),
                                         withZone ? QStringLiteral(", ZoneName = :zoneName") : QString()));
    if (withZone) {
        const std::string& zone = keptZoneName(city);
        // An empty kept zone is bound as a typed null QString, so the column is cleared rather
        // than set to empty text.
        query.bindValue(QStringLiteral(":zoneName"), zone.empty() ? QVariant(QMetaType::fromType<QString>())
                                                                  : QString::fromStdString(zone));
    }
    query.bindValue(QStringLiteral(":cityId"), city.CityID);
    query.bindValue(QStringLiteral(":city"), QString::fromStdString(city.city));
    query.bindValue(QStringLiteral(":country"), QString::fromStdString(city.country));
    query.bindValue(QStringLiteral(":latitude"), city.Latitude);
    query.bindValue(QStringLiteral(":longitude"), city.Longitude);
    query.bindValue(QStringLiteral(":msl"), city.MSL);
    query.bindValue(QStringLiteral(":region"), QString::fromStdString(city.Region));
    query.bindValue(QStringLiteral(":timeZone"), QString::fromStdString(city.TimeZone));
    query.bindValue(QStringLiteral(":isHanafi"), storedFlag(city.isHanafi));
    query.bindValue(QStringLiteral(":isNorthernHemisphere"), storedFlag(city.isNorthernHemisphere));
    query.bindValue(QStringLiteral(":twilightAngle"), twilightAngle.toDouble());
    // The row is looked up by the same id it is given, so its CityId stays as it was.
    query.bindValue(QStringLiteral(":whereId"), city.CityID);
    execOrThrow(query);
    return query.numRowsAffected() > 0;
}

} // namespace

CityRowsStored storeCityRows(QSqlDatabase db, const CityRecord& city, Fixed4 twilightAngle) {
    if (!db.isOpen())
        raise(ErrorNumber::DatabaseNotFound);
    if (!db.transaction())
        throw sqlFailure(db.lastError());
    try {
        CityRowsStored stored = CityRowsStored::None;
        // CurrentLoc is left alone when Locations has no row with the id, and the result stays
        // None.
        if (updateRow(db, QStringLiteral("Locations"), "ASC", city, twilightAngle)) {
            stored = CityRowsStored::LocationsOnly;
            // The newest row: it is the one the current location is read from.
            if (updateRow(db, QStringLiteral("CurrentLoc"), "DESC", city, twilightAngle))
                stored = CityRowsStored::Both;
        }
        if (!db.commit())
            throw sqlFailure(db.lastError());
        return stored;
    } catch (...) {
        // Also undoes the Locations update when the CurrentLoc update or the commit throws.
        db.rollback();
        throw;
    }
}

} // namespace nuvar
