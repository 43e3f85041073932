#pragma once

// A first guess at where a new user lives, for the city dialog to start on: the country of the
// user's regional settings and the city that the system's time zone is named after (Asia/Karachi).

#include <QProcessEnvironment>
#include <QSqlDatabase>
#include <QString>

namespace nuvar {

struct PlaceGuess {
    QString country;
    QString region; // with city, empty when the zone names no city of the country
    QString city;
};

// The two-letter country of the user's regional settings ("PK" for ur_PK.UTF-8): that of LC_ALL,
// else of the first category that holds the country's customs (address, telephone, money,
// measures, paper, time, numbers), else of LANG, else of LC_MESSAGES; a value that names no
// country ("C", "en") is passed over. LANGUAGE never counts: it lists the languages to read
// texts in, so a desktop in Pakistan with English texts is still in Pakistan. Empty when no
// setting names a country.
QString
regionalCountryCode(const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

// countryCode is the locale's two-letter code (empty when the locale names no country); zoneId the
// IANA time zone. The zone's city is kept only in the locale's country; without one, the city's
// country is taken. Nothing is guessed from a database without the country codes or zone names.
// Throws FailureError when the database fails.
PlaceGuess guessPlace(const QSqlDatabase& db, const QString& countryCode, const QString& zoneId);

} // namespace nuvar
