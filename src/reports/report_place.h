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

// The offset from UTC that the city keeps on a day, as the TimeZone text calculatetimes reads.
// Every day of a report takes its offset from here and nowhere else. It is the stored offset for
// now; once the core knows a zone's offset on each date (daylight saving), this is the one place
// to ask it.
std::string timeZoneOnDay(const ReportPlace& place, double day);

} // namespace nuvar
