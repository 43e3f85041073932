/*
 * Gives out and checks the CityId values that Locations and CurrentLoc share: a new id is one
 * above the largest of both tables, and a CurrentLoc id is refused when Locations holds it for a
 * city of other names.
 */
#include "locations/store/city_ids.h"

#include "core/failure.h"
#include "locations/store/sql_failure.h"

#include <QSqlQuery>
#include <QVariant>

#include <cmath>
#include <limits>

namespace nuvar {

std::optional<std::int64_t> largestCityId(const QSqlDatabase& db) {
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // max over an empty table is NULL, so the outer max is NULL only when both tables are empty,
    // which gives nothing.
    execOrThrow(query, QStringLiteral("SELECT max(CityId) FROM (SELECT max(CityId) AS CityId FROM Locations"
                                      " UNION ALL SELECT max(CityId) FROM CurrentLoc)"));
    if (!query.next() || query.value(0).isNull())
        return std::nullopt;
    bool ok = false;
    const double largest = query.value(0).toDouble(&ok);
    if (!ok)
        raise(ErrorNumber::TypeMismatch);
    // An id already at the largest 32-bit value leaves no next one; 2147483647 raises Overflow
    // here.
    if (largest >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        raise(ErrorNumber::Overflow);
    // A fractional id (a hand-edited file) counts by its whole part.
    return static_cast<std::int64_t>(std::floor(largest));
}

// 41 gives 42; AddNew passes 0 for empty tables, giving 1.
std::int32_t nextCityId(std::int64_t largest) {
    if (largest >= std::numeric_limits<std::int32_t>::max())
        raise(ErrorNumber::Overflow);
    return static_cast<std::int32_t>(largest + 1);
}

void refuseClashingCityId(const QSqlDatabase& db, std::int64_t cityId, const QString& city,
                          const QString& region, const QString& country) {
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // An empty column and an empty name are the same name.
    prepareOrThrow(query, QStringLiteral("SELECT count(*) FROM Locations WHERE CityId = :id AND"
                                         " (ifnull(City, '') <> :city OR ifnull(Region, '') <> :region"
                                         " OR ifnull(Country, '') <> :country)"));
    // A null text would bind as NULL, and NULL <> '' is never true, so both sides compare as ''.
    const auto name = [](const QString& text) { return text.isNull() ? QStringLiteral("") : text; };
    query.bindValue(QStringLiteral(":id"), QVariant::fromValue<qint64>(cityId));
    query.bindValue(QStringLiteral(":city"), name(city));
    query.bindValue(QStringLiteral(":region"), name(region));
    query.bindValue(QStringLiteral(":country"), name(country));
    execOrThrow(query);
    if (query.next() && query.value(0).toLongLong() > 0)
        raise(ErrorNumber::CityIdTaken);
}

} // namespace nuvar
