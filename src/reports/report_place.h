#pragma once

// The place a report is made for: the city as the program computes with it, and the IANA zone
// it lies in when the database knows one (calendar files write their times in that zone).

#include "astro/records.h"

#include <QSqlDatabase>

#include <cstdint>
#include <string>

namespace nuvar {

struct ReportPlace {
    CityRecord city;
    std::string zoneName; // "Asia/Karachi"; empty when unknown
};

// The zone of a Locations row; empty when the row, the column or a value is missing or the
// database cannot be read (a calendar file then writes UTC, which is never wrong).
std::string zoneNameOf(const QSqlDatabase& db, std::int32_t cityId);

} // namespace nuvar
