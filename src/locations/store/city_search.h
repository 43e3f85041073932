#pragma once

// Finding cities in Locations by name, accents and case ignored: the look-up behind
// "nuvar-cli city search" and "--city NAME[, REGION[, COUNTRY]]".
//
// The shipped database holds every name folded in advance (table CitySearch); rows added or
// renamed later are folded when they are read, so they are found too.

#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

#include <cstdint>

namespace nuvar {

struct CityMatch {
    std::int32_t cityId = 0;
    QString city;
    QString region;
    QString country;
    double latitude = 0.0;
    double longitude = 0.0;
    QString timeZone;
    QString zoneName; // IANA zone, empty when the row has none
    qint64 population = 0;
};

// "NAME[, REGION[, COUNTRY]]" split at its commas and folded.
struct CityQuery {
    QString name;
    QString region;
    QString country;
    static CityQuery parse(const QString& text);
};

class CityFinder {
public:
    explicit CityFinder(QSqlDatabase db) : m_db(std::move(db)) {}

    // Cities whose name contains the query's name, narrowed to regions and countries whose names
    // start with the query's region and country. Best first: the whole name, then names that
    // start with it, then a word that starts with it, then the rest; larger places first within
    // each. limit 0 means all. Throws FailureError when the database fails.
    QList<CityMatch> search(const QString& text, int limit = 0) const;

    // The ids of all the cities that search finds, in its order, as a JSON array of numbers,
    // without reading their rows: for a query that joins them (json_each) and reads the rows only
    // as a list shows them.
    QString searchIdsJson(const QString& text) const;

    // The Locations rows (every column) of the cities that a find box taking a city, a region or
    // a country alike finds, run and ready for a model to read. Text with a comma means what it
    // means to search. Text without one finds the cities whose name, region or country holds it:
    // those found by name first, in search's order, then those found by region or country alone,
    // in the ALPHABETICAL order of their names (the connection must know that collation). The
    // latter are gathered and sorted only when the reader reaches them, so a model that reads as
    // it shows pays for the first screen. Throws FailureError when the database fails.
    QSqlQuery anyNameRows(const QString& text) const;

    // Cities whose whole name is the query's name, narrowed the same way: one match names a city,
    // more are ambiguous.
    QList<CityMatch> byName(const QString& text) const;

private:
    enum class Mode { Contains, WholeName };
    QList<CityMatch> find(const CityQuery& query, Mode mode, int limit) const;

    QSqlDatabase m_db;
};

} // namespace nuvar
