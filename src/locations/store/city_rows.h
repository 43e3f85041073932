#pragma once

// Writing a location back over its stored rows: the first Locations row with its id and the
// newest CurrentLoc row with that id (the one the program reads the location from), in one
// transaction, so a failure leaves both rows as they were.

#include "astro/records.h"
#include "core/numbers.h"

#include <QSqlDatabase>

namespace nuvar {

enum class CityRowsStored {
    None,          // Locations holds no row with the id: nothing was written
    LocationsOnly, // CurrentLoc holds none: only the Locations row was written
    Both,
};

// Sets the row's id, names, coordinates, height, time zone and the two flags from the record and
// its twilight angle from twilightAngle. Failures are thrown as FailureError; nothing is written
// then.
CityRowsStored storeCityRows(QSqlDatabase db, const CityRecord& city, Fixed4 twilightAngle);

} // namespace nuvar
