#pragma once

// A first guess at where a new user lives, for the city dialog to start on: the country of the
// desktop's locale and the city that the system's time zone is named after (Asia/Karachi).

#include <QSqlDatabase>
#include <QString>

namespace nuvar {

struct PlaceGuess {
    QString country;
    QString region; // with city, empty when the zone names no city of the country
    QString city;
};

// countryCode is the locale's two-letter code (empty when the locale names no country); zoneId the
// IANA time zone. The zone's city is kept only in the locale's country; without one, the city's
// country is taken. Nothing is guessed from a database without the country codes or zone names.
// Throws FailureError when the database fails.
PlaceGuess guessPlace(const QSqlDatabase& db, const QString& countryCode, const QString& zoneId);

} // namespace nuvar
