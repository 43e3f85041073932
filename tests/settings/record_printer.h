/*
 * Lets GoogleTest print a SettingsRecord field by field when a comparison fails. Text fields are
 * wrapped in single quotes so leading and trailing blanks stay visible.
 */
#pragma once

// Readable failure messages for settings records.

#include "astro/records.h"

#include <ostream>

namespace nuvar {

// GoogleTest finds this through argument-dependent lookup, so it must stay in SettingsRecord's
// namespace. The numeric fields are cast to int so that a character type would still print as a
// number.
inline void PrintTo(const SettingsRecord& r, std::ostream* out) {
    *out << "{adanenabled=" << r.adanenabled << " warningenabled=" << r.warningenabled
         << " warningminutes=" << int(r.warningminutes) << " transparency=" << int(r.transparency)
         << " twilightangle=" << int(r.twilightangle) << " twilightanglefajr=" << int(r.twilightanglefajr)
         << " twilightangleisha=" << int(r.twilightangleisha) << " adan='" << r.adan << "' fajradan='"
         << r.fajradan << "' clockface='" << r.clockface << "' hourhandcolor=" << r.hourhandcolor
         << " minutehandcolor=" << r.minutehandcolor << " secondhandcolor=" << r.secondhandcolor
         << " warningtxt='" << r.warningtxt << "'}";
}

} // namespace nuvar
