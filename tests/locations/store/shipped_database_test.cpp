/*
 * Runs checks against the database the build ships, opened through LocationStore as a user copy in
 * a temporary home folder, with NUVAR_SHIPPED_DB as its source. The fixture's column helper runs
 * raw SQL on the store's own connection to check size, layout, flags and row order. Other tests go
 * through getcity, readColumn, CityFinder and guessPlace to check known cities, search ranking and
 * the first place guess. regionalCountryCode needs no database and is tested against a built
 * environment alone.
 */
#include "support/fixture_database.h"

#include "locations/store/city_search.h"
#include "locations/store/location_store.h"
#include "locations/store/name_collation.h"
#include "locations/store/place_guess.h"

#include <QSqlQuery>
#include <QTemporaryDir>

#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace nuvar::test {
namespace {

// The database the build ships, opened the way the program opens it: as the user's copy.
class ShippedDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        ensureApplication();
        // When open fails, the first recorded failure text is printed. An empty sink prints
        // nothing instead of reading front() of an empty vector.
        ASSERT_TRUE(store.open(home.filePath(QStringLiteral("nuvar.db")), QStringLiteral(NUVAR_SHIPPED_DB)))
            << (sink.texts.empty() ? "" : sink.texts.front());
    }

    // Returns the first column of each result row. A failed statement records a test failure
    // naming the SQL but still returns an empty list, so value(0) gives an invalid QVariant whose
    // toInt() is 0.
    QVariantList column(const QString& sql) {
        QSqlQuery query(store.database());
        EXPECT_TRUE(query.exec(sql)) << sql.toStdString();
        QVariantList values;
        while (query.next())
            values << query.value(0);
        return values;
    }

    // Declared before store, so the folder exists while the store opens its file. Members are
    // destroyed in reverse order, so the folder goes only after the store.
    QTemporaryDir home;
    RecordingFailureSink sink;
    RecordingMessages messages;
    // Built after sink and messages, which it is given at construction, and destroyed before them.
    LocationStore store{sink, messages, QStringLiteral("shipped-test")};
};

// CityId must be unique: the subquery finds ids used more than once, and the count of their rows
// must be 0. CurrentLoc must ship with no rows.
TEST_F(ShippedDatabaseTest, HoldsTheWorldsCitiesInTheExpectedLayout) {
    // Every place of 500 people or more.
    EXPECT_GE(column(QStringLiteral("SELECT count(*) FROM Locations")).value(0).toInt(), 190000);
    EXPECT_GT(column(QStringLiteral("SELECT count(DISTINCT Country) FROM Locations")).value(0).toInt(), 240);
    EXPECT_EQ(
        column(QStringLiteral("SELECT count(*) FROM Locations WHERE CityId IN (SELECT CityId FROM Locations"
                              " GROUP BY CityId HAVING count(*) > 1)"))
            .value(0)
            .toInt(),
        0);
    EXPECT_EQ(column(QStringLiteral("SELECT count(*) FROM CurrentLoc")).value(0).toInt(), 0);

    const QVariantList locationColumns =
        column(QStringLiteral("SELECT name FROM pragma_table_info('Locations')"));
    // Only the first 11 names are compared, so any later columns do not fail the test.
    EXPECT_EQ(
        locationColumns.mid(0, 11),
        (QVariantList{QStringLiteral("CityId"), QStringLiteral("City"), QStringLiteral("Region"),
                      QStringLiteral("Country"), QStringLiteral("Latitude"), QStringLiteral("Longitude"),
                      QStringLiteral("TimeZone"), QStringLiteral("MSL"), QStringLiteral("isHanafi"),
                      QStringLiteral("isNorthernHemisphere"), QStringLiteral("TwilightAngle")}));
    const QVariantList currentColumns =
        column(QStringLiteral("SELECT name FROM pragma_table_info('CurrentLoc')"));
    // CurrentLoc must begin with the same columns as Locations, in the same order, and also hold
    // an ID column.
    EXPECT_EQ(currentColumns.mid(0, locationColumns.size()), locationColumns);
    EXPECT_TRUE(currentColumns.contains(QStringLiteral("ID")));

    // The flags are filled as the build promises (the order has a test of its own below).
    EXPECT_EQ(
        column(QStringLiteral("SELECT count(*) FROM Locations WHERE isHanafi IS NOT NULL OR"
                              " isNorthernHemisphere IS NOT (CASE WHEN Latitude >= 0 THEN -1 ELSE 0 END)"))
            .value(0)
            .toInt(),
        0);
}

TEST_F(ShippedDatabaseTest, KnownCitiesHaveTheirCoordinatesAndStandardOffsets) {
    // Published coordinates, to a tenth of a degree.
    const struct {
        std::int32_t cityId;
        const char* city;
        const char* country;
        double latitude;
        double longitude;
        const char* timeZone;
    } cases[] = {
        {104515, "Mecca", "Saudi Arabia", 21.42, 39.83, "3"},
        {1642911, "Jakarta", "Indonesia", -6.21, 106.85, "7"},
        {2643743, "London", "United Kingdom", 51.51, -0.13, "0"},
        {3038999, "Soldeu", "Andorra", 42.58, 1.67, "1"},
        {5128581, "New York City", "United States", 40.71, -74.01, "-5"},
        {1273874, "Cochin", "India", 9.93, 76.26, "5.5"},
        {2147714, "Sydney", "Australia", -33.87, 151.21, "10"},
        {3413829, "Reykjavík", "Iceland", 64.14, -21.90, "0"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.city);
        const CityRecord city = store.getcity(row.cityId, QStringLiteral("Locations"));
        EXPECT_EQ(city.city, row.city);
        EXPECT_EQ(city.country, row.country);
        EXPECT_NEAR(city.Latitude, row.latitude, 0.1);
        EXPECT_NEAR(city.Longitude, row.longitude, 0.1);
        // TimeZone is compared as text, so Cochin's half-hour offset is expected as "5.5".
        EXPECT_EQ(city.TimeZone, row.timeZone);
        EXPECT_EQ(city.isNorthernHemisphere, row.latitude >= 0);
        // The shipped isHanafi is NULL, which must read back as false.
        EXPECT_FALSE(city.isHanafi);
    }
    // A clean lookup must show no message and record no failure.
    EXPECT_TRUE(messages.shown.isEmpty());
    EXPECT_TRUE(sink.texts.empty());
}

TEST_F(ShippedDatabaseTest, LocationsAndTheCountryListAreInAlphabeticalOrder) {
    // ORDER BY rowid reads the rows in the order the file stores them, which is the order under
    // test.
    const QVariantList cities = column(QStringLiteral("SELECT City FROM Locations ORDER BY rowid"));
    ASSERT_GT(cities.size(), 190000);
    int outOfOrder = 0;
    for (qsizetype i = 1; i < cities.size(); ++i) {
        // Checking neighbours is enough, since a column whose every adjacent pair is in order is
        // sorted throughout. Counting instead of asserting gives one failure for the whole column
        // rather than one per pair.
        if (compareAlphabetically(cities.at(i - 1).toString().toStdString(),
                                  cities.at(i).toString().toStdString()) > 0)
            ++outOfOrder;
    }
    EXPECT_EQ(outOfOrder, 0);

    QStringList countries;
    for (const auto& value :
         store.readColumn(FieldSource::table(QStringLiteral("Locations")), QStringLiteral("Country"))) {
        // Drops null values and collapses runs of the same country into one entry.
        if (value && (countries.isEmpty() || countries.last() != *value))
            countries << *value;
    }
    ASSERT_GE(countries.size(), 3);
    EXPECT_EQ(countries.mid(0, 3), (QStringList{"Afghanistan", "Åland Islands", "Albania"}));
    EXPECT_EQ(countries.last(), QStringLiteral("Zimbabwe"));
}

TEST_F(ShippedDatabaseTest, SearchFindsTheWellKnownPlaceFirst) {
    const CityFinder finder(store.database());
    // The texts cover case, accents, word order, prefixes, former city names, and comma-separated
    // city, region and country parts. An empty middle part is allowed, and the country may be an
    // abbreviation or another of its names.
    const struct {
        const char* text;
        std::int32_t firstId;
    } cases[] = {
        {"reykjavik", 3413829},
        {"LONDON", 2643743},
        {"new york", 5128581},
        {"mecca, , saudi", 104515},
        {"sydney, new south", 2147714},
        {"soldeu", 3038999},
        {"bombay", 1275339},
        {"madras", 1264527},
        {"calcutta", 1275004},
        {"sao paulo", 3448439},
        {"São P", 3448439},
        {"paulo sao", 3448439},
        {"london, , uk", 2643743},
        {"london, , united kingdom", 2643743},
        {"istanbul, , türkiye", 745044},
        {"istanbul, , turkey", 745044},
        {"new york, , usa", 5128581},
    };
    for (const auto& row : cases) {
        const QList<CityMatch> found = finder.search(QString::fromUtf8(row.text));
        // ASSERT ends the test at the first text with no result, so front() is never called on an
        // empty list.
        ASSERT_FALSE(found.isEmpty()) << row.text;
        EXPECT_EQ(found.front().cityId, row.firstId) << row.text;
    }
    // A bare name returns every match, while the full city, region and country text narrows London
    // to one row.
    EXPECT_EQ(finder.byName(QStringLiteral("New York City")).size(), 1);
    EXPECT_GT(finder.byName(QStringLiteral("London")).size(), 1);
    const QList<CityMatch> london = finder.byName(QStringLiteral("London, England, United Kingdom"));
    ASSERT_EQ(london.size(), 1);
    EXPECT_EQ(london.front().cityId, 2643743);
    // value(0) returns a default CityMatch if the list is empty, where front() would not be
    // defined. The expected text shows the former name in brackets after the current one.
    EXPECT_EQ(finder.search(QStringLiteral("bombay"), 1).value(0).shownName(),
              QStringLiteral("Mumbai (Bombay)"));
}

// The guess's country is where the user's regional settings put them, whatever language they
// read texts in.
TEST(RegionalCountry, ComesFromTheRegionalSettingsNotTheLanguage) {
    // The cases require that LC_ALL comes first, that LC_MONETARY beats LC_TIME and LC_TIME beats
    // LANG, and that LC_MESSAGES counts only when LANG names no country. LANGUAGE is never used. A
    // value counts only with a two-letter country after the underscore, with any encoding or
    // @modifier ignored, so C.UTF-8 is passed over and es_419 gives none.
    const struct {
        std::vector<std::pair<const char*, const char*>> environment;
        const char* country;
    } cases[] = {
        {{{"LANG", "ur_PK.UTF-8"}, {"LANGUAGE", "en"}}, "PK"},
        {{{"LANG", "ur_PK.UTF-8"}, {"LANGUAGE", "en_US:en"}, {"LC_MESSAGES", "en_US.UTF-8"}}, "PK"},
        {{{"LC_ALL", "tr_TR.UTF-8"}, {"LANG", "en_GB.UTF-8"}, {"LC_TIME", "de_DE.UTF-8"}}, "TR"},
        {{{"LANG", "en_US.UTF-8"}, {"LC_TIME", "ms_MY.UTF-8"}}, "MY"},
        {{{"LANG", "en_US.UTF-8"}, {"LC_MONETARY", "id_ID.UTF-8"}, {"LC_TIME", "en_GB.UTF-8"}}, "ID"},
        // Settings that name no country are passed over.
        {{{"LC_ALL", "C.UTF-8"}, {"LANG", "fa_IR.UTF-8"}}, "IR"},
        {{{"LANG", "de"}, {"LC_MESSAGES", "fr_FR@euro"}}, "FR"},
        {{{"LANG", "sr_RS@latin"}}, "RS"},
        {{{"LANG", "es_419.UTF-8"}}, ""},
        {{{"LANG", "C"}, {"LANGUAGE", "ar_SA"}}, ""},
        {{}, ""},
    };
    for (const auto& row : cases) {
        // A default-constructed QProcessEnvironment is empty, so only the listed variables are
        // seen, not the test process's own.
        QProcessEnvironment environment;
        QString shown;
        for (const auto& [name, value] : row.environment) {
            environment.insert(QString::fromLatin1(name), QString::fromLatin1(value));
            // Collects NAME=value pairs to print beside a failing case.
            shown += QStringLiteral("%1=%2 ").arg(QLatin1String(name), QLatin1String(value));
        }
        EXPECT_EQ(regionalCountryCode(environment), QString::fromLatin1(row.country)) << shown.toStdString();
    }
}

TEST_F(ShippedDatabaseTest, FirstGuessFromLocaleAndTimeZone) {
    // The rows require the country code to win over the zone: US with Asia/Karachi gives the
    // United States with no region or city. An empty code falls back to the zone's place. UTC
    // names no city, so France gets only its country.
    const struct {
        const char* countryCode;
        const char* zone;
        const char* country;
        const char* region;
        const char* city;
    } cases[] = {
        {"PK", "Asia/Karachi", "Pakistan", "Sindh", "Karachi"},
        {"GB", "Europe/London", "United Kingdom", "England", "London"},
        {"", "Asia/Karachi", "Pakistan", "Sindh", "Karachi"},
        {"US", "America/New_York", "United States", "New York", "New York City"},
        {"US", "Asia/Karachi", "United States", "", ""},
        {"FR", "UTC", "France", "", ""},
        {"", "", "", "", ""},
    };
    for (const auto& row : cases) {
        const PlaceGuess guess =
            guessPlace(store.database(), QString::fromLatin1(row.countryCode), QString::fromLatin1(row.zone));
        EXPECT_EQ(guess.country, QString::fromUtf8(row.country)) << row.zone;
        EXPECT_EQ(guess.region, QString::fromUtf8(row.region)) << row.zone;
        EXPECT_EQ(guess.city, QString::fromUtf8(row.city)) << row.zone;
    }
}

} // namespace
} // namespace nuvar::test
