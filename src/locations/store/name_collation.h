#pragma once

// Alphabetical order as a reader knows it, for every list of names the program sorts.
//
// SQLite compares text byte by byte, which puts "Åland Islands" after "Zimbabwe" and "Évry" after
// every other E. The collation registered here compares with ICU's root collator instead: letters
// first, accents and then letter case only where the letters tie. The columns keep SQLite's own
// order, so any tool can still read the file; the program asks for this order by name:
//
//     ... ORDER BY City COLLATE ALPHABETICAL

#include <QSqlDatabase>

#include <string_view>

namespace nuvar {

inline constexpr char kAlphabeticalCollation[] = "ALPHABETICAL";

// Negative, zero or positive as a sorts before, with or after b (both UTF-8). Names the collator
// holds equal fall back to their bytes, so the order is total and the same on every run.
int compareAlphabetically(std::string_view a, std::string_view b);

// Makes the collation known to this connection (an open SQLite connection of Qt's QSQLITE
// driver). False when the driver gives no SQLite handle or SQLite refuses.
bool registerAlphabeticalCollation(const QSqlDatabase& db);

} // namespace nuvar
