#pragma once

// Finding cities in Locations by any name they go by, accents, case and the order of the words
// ignored: the look-up behind "nuvar-cli city search", "--city NAME[, REGION[, COUNTRY]]" and the
// locations grid's find box (the city dialog's completion folds its entries the same way).
//
// The shipped database holds every name folded in advance (table CitySearch), with the other names
// of each place and of each country; rows added or renamed later are folded (by their own name)
// when they are read, so they are found too.

#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>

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
    // The other name the city was found by, as written ("Bombay" for Mumbai); empty when it was
    // found by its own.
    QString otherName;

    // The city's name, and the other name it was found by in brackets: "Mumbai (Bombay)".
    QString shownName() const;
};

// "NAME[, REGION[, COUNTRY]]" split at its commas and folded, and the name's words.
struct CityQuery {
    QString name;
    QStringList words;
    QString region;
    QString country;
    static CityQuery parse(const QString& text);
};

class CityFinder {
public:
    explicit CityFinder(QSqlDatabase db) : m_db(std::move(db)) {}

    // Cities with a name (their own or another) that holds every word of the query's name, in any
    // order, narrowed to regions whose names start with the query's region and countries with a
    // name that starts with the query's country. Best first: a name that is the query's whole
    // name, then one that starts with it, then one whose words start with the query's words, then
    // the rest; larger places first within each. A city is ranked by its best name, its own when
    // another is no better. limit 0 means all. Throws FailureError when the database fails.
    QList<CityMatch> search(const QString& text, int limit = 0) const;

    // The Locations rows (every column) of the cities that a find box taking a city, a region or
    // a country alike finds, run and ready for a model to read. Text with a comma means what it
    // means to search. Text without one finds the cities whose name, region or country holds it:
    // those found by name first, in search's order (a city found by another name has it in
    // brackets after its City: "Mumbai (Bombay)"), then those found by region or country alone,
    // in the ALPHABETICAL order of their names (the connection must know that collation). The
    // latter are gathered and sorted only when the reader reaches them, so a model that reads as
    // it shows pays for the first screen. Throws FailureError when the database fails.
    QSqlQuery anyNameRows(const QString& text) const;

    // Cities whose whole name is the query's name, narrowed the same way: one match names a city,
    // more are ambiguous. Only when no city's own name is it, the cities that go by it too.
    QList<CityMatch> byName(const QString& text) const;

    struct Ranking;

private:
    enum class Mode { Contains, WholeName };
    // The cities that match, best first; limit 0 keeps all.
    Ranking rank(const CityQuery& query, Mode mode, int limit) const;
    QList<CityMatch> find(const CityQuery& query, Mode mode, int limit) const;

    QSqlDatabase m_db;
};

// The other names of countries, folded, by the folded name of the country: "united kingdom" ->
// "|uk|great britain|..." (nameList). Empty for a database without them. Throws FailureError
// when the database fails.
QHash<QString, QString> foldedCountryNames(const QSqlDatabase& db);

} // namespace nuvar
