#pragma once

// The rules that keep a city id naming one city: Locations and CurrentLoc share their ids (an edit
// of the current city writes the Locations row of the same id), so a new id is taken above the
// largest of both tables, and a CurrentLoc row may not be stored under an id that Locations gives
// to a city of other names.

#include <QSqlDatabase>
#include <QString>

#include <cstdint>
#include <optional>

namespace nuvar {

// The largest CityId of both tables; nothing when both are empty. Throws a failed query.
std::optional<std::int64_t> largestCityId(const QSqlDatabase& db);

// The id one above the given largest one; Overflow beyond the range of an id.
std::int32_t nextCityId(std::int64_t largest);

// Throws CityIdTaken when Locations holds the id for a city whose City, Region or Country differs
// from the names given; a failed query is thrown as well.
void refuseClashingCityId(const QSqlDatabase& db, std::int64_t cityId, const QString& city,
                          const QString& region, const QString& country);

} // namespace nuvar
